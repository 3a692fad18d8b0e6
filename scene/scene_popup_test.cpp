// The popup stack and its queues: order of events, refusals, depths, curtains and the interstitial step.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/resources.h"
#include "platform/coinwarden_context.h"
#include "scene/scene_test_fixture.h"

namespace scene_testing {
namespace {

using ::testing::ElementsAre;

// Both lookups are dereferenced at once, so the name must belong to a registered popup that has a
// camera.
float Depth(const std::string& popup) { return Scene::GetCamera(Scene::FindPopup(popup))->depth(); }

// P1 comes up at once because nothing is open, while P2 and P3 wait. A popup that comes up inside
// a close raises no onPopupOpened of its own: that event appears once, for P1, and each close ends
// with onPopupClosed after the follower has entered.
TEST_F(SceneTest, QueuedPopupsComeUpOneAfterAnotherEachAfterTheCallbackBeforeTheCloseReturns) {
  EnterFirst("A");
  Scene::QueuePopup("P1", {}, Callback("P1"));
  Scene::QueuePopup("P2", {}, Callback("P2"));
  // P3 passes its own parameter and enters with "third"; P1 and P2 pass none and enter with one
  // that prints as their own name.
  Scene::QueuePopup("P3", std::string("third"), Callback("P3"));
  // The results show three forms in the journal: a string gives cb:P1(r1), an int gives cb:P2(2),
  // and a close without a result gives cb:P3 with no brackets.
  EXPECT_TRUE(Scene::ClosePopup("P1", std::string("r1")));
  EXPECT_TRUE(Scene::ClosePopup("P2", 2));
  EXPECT_TRUE(Scene::ClosePopup("P3"));
  // The match is exact, so an extra, missing or moved entry fails. A hears OnCurtainActive(true)
  // again at the show of P2 and P3, because it stays covered between them and is uncovered after
  // the last close.
  EXPECT_THAT(journal, ::testing::ElementsAreArray<std::string>({
      "log:>>>>>>>>>>>>>>> [ P1 ]", "gate:IsPossible(P1,IN)",
      "A:OnCurtainActive(true)",
      "P1:activated", "P1:DoDataExchange", "P1:OnEnterPopup(P1)", "P1:OnCurtainActive(false)", "P1:OnDidEnterPopup",
      "event:onPopupOpened",
      // closing P1: hidden, its callback, then P2 shows, all before the close returns
      "log:<<<<<<<<<<<<<<< [ P1 ]", "gate:IsPossible(P1,OUT)",
      "P1:OnCurtainActive(true)", "P1:OnWillLeavePopup", "P1:OnLeavePopup", "P1:deactivated",
      "cb:P1(r1)",
      "log:>>>>>>>>>>>>>>> [ P2 ]", "gate:IsPossible(P2,IN)",
      "A:OnCurtainActive(true)",
      "P2:activated", "P2:DoDataExchange", "P2:OnEnterPopup(P2)", "P2:OnCurtainActive(false)", "P2:OnDidEnterPopup",
      "event:onPopupClosed",
      "log:<<<<<<<<<<<<<<< [ P2 ]", "gate:IsPossible(P2,OUT)",
      "P2:OnCurtainActive(true)", "P2:OnWillLeavePopup", "P2:OnLeavePopup", "P2:deactivated",
      "cb:P2(2)",
      "log:>>>>>>>>>>>>>>> [ P3 ]", "gate:IsPossible(P3,IN)",
      "A:OnCurtainActive(true)",
      "P3:activated", "P3:DoDataExchange", "P3:OnEnterPopup(third)", "P3:OnCurtainActive(false)", "P3:OnDidEnterPopup",
      "event:onPopupClosed",
      // the last one uncovers the screen
      "log:<<<<<<<<<<<<<<< [ P3 ]", "gate:IsPossible(P3,OUT)",
      "P3:OnCurtainActive(true)", "P3:OnWillLeavePopup", "P3:OnLeavePopup", "P3:deactivated",
      "A:OnCurtainActive(false)",
      "cb:P3",
      "event:onPopupClosed",
  }));
  EXPECT_FALSE(Scene::IsPopupOpen());
  EXPECT_FALSE(CurtainOn("A"));
}

// A queued popup belongs to the popup that was current when it was queued. P2 is queued while P1
// is current, so opening and closing P3 above P1 leaves P2 waiting.
TEST_F(SceneTest, AFollowerWaitsBehindThePopupItWasQueuedBehind) {
  EnterFirst("A");
  Scene::ShowOverlay("O");
  Scene::ShowPopup("P1", {}, Callback("P1"));
  Scene::QueuePopup("P2", {}, Callback("P2"));
  Scene::ShowPopup("P3", {}, Callback("P3"));
  // Over the screen: the base, one above the overlay's camera at 2; over a popup: one more.
  EXPECT_EQ(Depth("P1"), 3);
  EXPECT_EQ(Depth("P3"), 4);
  EXPECT_TRUE(CurtainOn("A"));
  EXPECT_TRUE(CurtainOn("O"));
  EXPECT_TRUE(CurtainOn("P1"));
  EXPECT_FALSE(CurtainOn("P3"));

  // P3 has no followers, so its close uncovers P1 instead of bringing P2 up.
  EXPECT_TRUE(Scene::ClosePopup("P3"));
  EXPECT_FALSE(Scene::IsPopupOpen("P2"));
  EXPECT_FALSE(CurtainOn("P1"));
  EXPECT_TRUE(Scene::ClosePopup("P1"));
  EXPECT_THAT(Only(journal, {"OnEnterPopup", "cb:"}),
              ElementsAre("P1:OnEnterPopup(P1)", "P3:OnEnterPopup(P3)", "cb:P3", "cb:P1", "P2:OnEnterPopup(P2)"));
  // The stack was empty again when P2 came up, so it gets the base depth 3 that P1 had, not 4.
  EXPECT_EQ(Depth("P2"), 3);
  EXPECT_EQ(Scene::CurrentPopup(), Scene::FindPopup("P2"));
}

// The close puts the follower on the stack before it runs the callback and activates it
// afterwards. Code in a callback therefore already sees the follower as current and open.
TEST_F(SceneTest, InsideTheCallbackTheFollowerIsCurrentButNotShownAndAQueuedPopupGoesBehindIt) {
  EnterFirst("A");
  Scene::ShowPopup("P1", {}, [this](const std::any&) {
    // The text gains ", P2 open" but not ", P2 active", which pins the state between the two
    // steps.
    journal.push_back(std::string("in callback: current ") + Scene::CurrentPopup()->name() +
                      (Scene::IsPopupOpen("P2") ? ", P2 open" : "") +
                      (Scene::FindPopup("P2")->activeSelf() ? ", P2 active" : ""));
    // P2 is current here, so P3 lines up behind P2, not behind the closing P1, and enters after P2
    // has closed.
    Scene::QueuePopup("P3");
  });
  Scene::QueuePopup("P2");
  EXPECT_FALSE(Scene::IsPopupOpen("P2"));
  Scene::ClosePopup("P1");
  Scene::ClosePopup("P2");
  EXPECT_THAT(Only(journal, {"OnEnterPopup", "in callback"}),
              ElementsAre("P1:OnEnterPopup(P1)", "in callback: current P2, P2 open", "P2:OnEnterPopup(P2)",
                          "P3:OnEnterPopup(P3)"));
}

// Each row makes one refused call in a fresh world and lists the reports it must leave. Closing
// with nothing open is silent, while closing an unknown name over an open popup reports twice: the
// name does not exist, and it is not the current one.
TEST_F(SceneTest, RefusedShowsAndClosesChangeNothing) {
  struct Row {
    const char* what;
    std::function<bool()> call;
    std::vector<std::string> journal;
  };
  const std::vector<Row> rows = {
      {"close with nothing open", [] { return Scene::ClosePopup("P1"); }, {}},
      {"show of an unknown popup", [] { return Scene::ShowPopup("Nope"); }, {"assert:'Nope'_popup_not_found."}},
      {"close naming another popup",
       [] {
         // The shows that prepare the stack run inside the call, and the answer of the last line
         // is what the row tests.
         Scene::ShowPopup("P1");
         Scene::ShowPopup("P2");
         return Scene::ClosePopup("P1");
       },
       {"assert:'P1'_is_not_current_popup._Current_is_P2"}},
      {"close naming no popup",
       [] {
         Scene::ShowPopup("P1");
         return Scene::ClosePopup("Nope");
       },
       {"assert:'Nope'_is_not_exist.", "assert:'Nope'_is_not_current_popup._Current_is_P1"}},
      {"second show of a popup on the stack",
       [] {
         Scene::ShowPopup("P1");
         Scene::ShowPopup("P2");
         return Scene::ShowPopup("P1");
       },
       {"assert:'P1'_popup_aleady_shown."}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Rows leave popups open, so the next one needs a rebuilt world and an empty journal.
    Restart();
    EnterFirst("A");
    const bool answered = row.call();
    EXPECT_FALSE(answered);
    EXPECT_EQ(Only(journal, {"assert:", "warning:", "error:"}), row.journal);
    // No popup left and no callback ran, so what was open before the refusal is still open.
    EXPECT_EQ(Only(journal, {"OnLeavePopup", "cb:"}), Journal{});
  }
}

TEST_F(SceneTest, AFollowerAlreadyOnTheStackIsDroppedAndTheOnesBehindItComeUp) {
  // P1 queued behind P2 while P1 is still open beneath: it cannot come up a second time.
  EnterFirst("A");
  Scene::ShowPopup("P1");
  Scene::ShowPopup("P2");
  // P1 and P3 both queue behind P2, the current popup, and queueing P1 is accepted although it is
  // on the stack. The refusal comes when its turn arrives.
  Scene::QueuePopup("P1", std::string("again"));
  Scene::QueuePopup("P3");
  journal.clear();
  // The stack goes from P1, P2 to P1, P3: the close takes P1 from the queue, reports it as already
  // shown, and goes on to P3.
  EXPECT_TRUE(Scene::ClosePopup("P2"));
  EXPECT_THAT(Only(journal, {"OnEnterPopup", "assert:"}),
              ElementsAre("assert:'P1'_popup_aleady_shown.", "P3:OnEnterPopup(P3)"));
  EXPECT_TRUE(Scene::ClosePopup("P3"));
  EXPECT_EQ(Scene::CurrentPopup(), Scene::FindPopup("P1"));
  EXPECT_FALSE(CurtainOn("P1"));
  EXPECT_TRUE(Scene::ClosePopup("P1"));
  EXPECT_FALSE(Scene::IsPopupOpen());
  EXPECT_FALSE(CurtainOn("A"));
}

// P4 is the popup with a slide, so it is used to hold the manager in the showing and closing
// states across frames.
TEST_F(SceneTest, ACloseIsRefusedWhileAShowOrACloseAnimates) {
  EnterFirst("A");
  Scene::ShowPopup("P4", {}, Callback("P4"));
  EXPECT_TRUE(Scene::IsPopupShowing());
  EXPECT_FALSE(Scene::ClosePopup("P4"));
  // The slide in takes 0.7 s and a step is 0.1 s, well inside the limit of 30 frames.
  SettlePopups();
  EXPECT_TRUE(Scene::ClosePopup("P4", std::string("done")));
  EXPECT_TRUE(Scene::IsPopupClosing());
  Scene::ShowPopup("P1");  // shows are never refused
  // P1 has no animation of its own; it is refused because P4 is still sliding out. The closing
  // state counts for the whole manager, not for one popup.
  EXPECT_FALSE(Scene::ClosePopup("P1"));
  EXPECT_THAT(Only(journal, {"warning:"}), ElementsAre("warning:Scene.ClosePopup : Another popup is showing.",
                                                       "warning:Scene.ClosePopup : Another popup is closing."));
  SettlePopups();
  EXPECT_TRUE(Scene::ClosePopup("P1"));
}

// Without a hide animation the whole close happens inside the call; with one, the call returns (after
// onPopupClosed) and the rest follows when the animation ends.
TEST_F(SceneTest, AnAnimatedCloseReturnsBeforeItsCallback) {
  EnterFirst("A");
  Scene::ShowPopup("P4", {}, Callback("P4"));
  Scene::QueuePopup("P1");
  SettlePopups();
  journal.clear();
  EXPECT_TRUE(Scene::ClosePopup("P4", 4));
  // The marker splits the journal into what happened inside the call and what the later frames
  // brought.
  journal.push_back("-- returned");
  SettlePopups();
  EXPECT_THAT(Only(journal, {"event:", "cb:", "-- ", "OnLeavePopup", "OnEnterPopup"}),
              ElementsAre("event:onPopupClosed", "-- returned", "P4:OnLeavePopup", "cb:P4(4)", "P1:OnEnterPopup(P1)"));
}

// The interstitial step: an advert (when the configuration has the zone) and no animation; "adfree"
// keeps every advert away and every animation on.
TEST_F(SceneTest, TheGateCanSkipTheAnimationAroundAnAdvert) {
  // The sets hold keys such as "P4,IN": yes is what the gate answers, zones is what the
  // configuration holds. A yes without the zone still skips the animation but shows no advert.
  struct Row {
    const char* what;
    std::set<std::string> yes, zones;
    bool adfree;
    std::vector<std::string> adverts;
    bool openedInsideTheCall;
  };
  const std::vector<Row> rows = {
      {"no advert", {}, {}, false, {}, false},
      {"advert", {"P4,IN"}, {"P4,IN"}, false, {"gate:ShowInterstitial(P4,IN)"}, true},
      {"gate yes without a zone", {"P4,IN"}, {}, false, {}, true},
      {"adfree", {"P4,IN"}, {"P4,IN"}, true, {}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Restart();
    if (row.adfree) {
      // The context has to exist before P4 is shown, and after Restart, which starts a new world.
      engine::Resources::RegisterTemplate("Module", [](engine::GameObject& root) {
        root.AddComponent<Hollyfen::CoinwardenContext>()->inventoryItems = {{"adfree", "No Ads", 1, true, false}};
      });
      engine::GameObject::Instantiate("Module");
    }
    EnterFirst("A");
    // Restart does not empty these two sets, so every row assigns both. The gate reads them
    // through pointers and sees the new values at once.
    gateAnswers = row.yes;
    gateZones = row.zones;
    Scene::ShowPopup("P4");
    EXPECT_EQ(Only(journal, {"ShowInterstitial"}), row.adverts);
    // If the slide runs, the popup is still showing when the call returns; without it, the show is
    // already finished.
    EXPECT_EQ(!Scene::IsPopupShowing(), row.openedInsideTheCall);
  }
}

// The type argument selects the handlers: RecordingHandler is the base of all three kinds and
// reaches screen, popups and overlay in that order, while PopupRecorder leaves A and O out. P2 is
// queued but not on the stack, so it hears nothing.
TEST_F(SceneTest, MessagesReachStackedPopupsFromTheTopAndTheBackKeyTheTopOne) {
  EnterFirst("A");
  Scene::ShowOverlay("O");
  Scene::ShowPopup("P1");
  Scene::ShowPopup("P3");
  Scene::QueuePopup("P2");
  journal.clear();
  EXPECT_TRUE(Scene::SendMessage<RecordingHandler>("Ping", 1));
  EXPECT_TRUE(Scene::SendMessage<PopupRecorder>("Ping", 2));
  Scene::Escape();
  EXPECT_THAT(journal, ElementsAre("A:Ping(1)", "P3:Ping(1)", "P1:Ping(1)", "O:Ping(1)", "P3:Ping(2)", "P1:Ping(2)",
                                   "P3:OnEscape"));
}

TEST_F(SceneTest, LockWithAPopupOpenCoversOnlyThePopup) {
  EnterFirst("A");
  Scene::ShowPopup("P1");
  journal.clear();
  // The journal gets one curtain message on and one off, both from P1. A was covered by the show
  // and must not be uncovered by Unlock.
  Scene::Lock();
  Scene::Unlock();
  EXPECT_THAT(Only(journal, {"OnCurtainActive"}), ElementsAre("P1:OnCurtainActive(true)", "P1:OnCurtainActive(false)"));
  EXPECT_TRUE(CurtainOn("A"));  // still under the popup
}

// Queues are reported one per stacked popup from the bottom up, P1's and then P4's, and the stack
// from the top down. P2 may wait in two queues at the same time.
TEST_F(SceneTest, ClearingReportsWhatIsDroppedAndForgetsTheCurrentPopup) {
  EnterFirst("A");
  Scene::ShowPopup("P1");
  Scene::QueuePopup("P2");
  Scene::QueuePopup("P3");
  Scene::ShowPopup("P4");
  Scene::QueuePopup("P2");
  journal.clear();
  Scene::ClearQueuePopup();
  Scene::ClearPopupStack();
  EXPECT_THAT(Only(journal, {"assert:"}),
              ElementsAre("assert:Deleted_Queue_Popup!_P2_P3", "assert:Deleted_Queue_Popup!_P2",
                          "assert:UnClosed_Popup!_P4_P1"));
  EXPECT_EQ(Scene::CurrentPopup(), nullptr);
  // P4 was on top until the clearing, yet closing it by name now answers false.
  EXPECT_FALSE(Scene::ClosePopup("P4"));
}

}  // namespace
}  // namespace scene_testing
