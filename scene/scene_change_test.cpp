// Screen changes: the order of messages, the history, the transition choice and changes asked for while
// one runs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/player_prefs.h"
#include "sdk/analytics_service.h"
#include "scene/interstitial_transition.h"
#include "scene/scene_test_fixture.h"
#include "scene/transition.h"

namespace scene_testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// With no screen current there is nothing to leave, so the change is only the entering half: three
// frames under the lock. The members are deactivated first because the change runs Init before its
// routine starts. The curtain goes off twice, once from OnDidEnterScene and once from the unlock.
TEST_F(SceneTest, FirstChangeInitialisesEntersAndLogsTheBootTimeOnce) {
  Scene::ChangeTo("A");
  StepLogged(3);
  EXPECT_THAT(journal, ElementsAreArray<std::string>({
      "A:deactivated", "B:deactivated", "P1:deactivated", "P2:deactivated", "P3:deactivated", "P4:deactivated",
      "O:deactivated",
      "log:=============== [ A ] ===============",
      "gate:IsPossible(A,IN)",
      "log:Scene.Lock",
      "A:activated", "A:DoDataExchange", "A:OnEnterScene(A)", "event:onSceneEntered(saved)",
      "[frame 1]", "[frame 2]", "[frame 3]",
      "A:OnDidEnterScene", "A:OnCurtainActive(false)",
      "log:Scene.UnLock", "A:OnCurtainActive(false)",
  }));
  EXPECT_EQ(Scene::CurrentScene(), Scene::FindScene("A"));
  EXPECT_FALSE(CurtainOn("A"));
  // Nothing was left, so nothing was recorded.
  EXPECT_TRUE(Scene::History().empty());

  // The boot time: seconds since the start, as sent and as stored, and only for the first entry.
  Scene::ChangeTo("B");
  // Ten frames are more than the six that a change with both halves takes, so the second entry is
  // complete before the events are counted.
  Step(10, kStep);
  ASSERT_EQ(sdk::AnalyticsService::Current().Events().size(), 1u);
  EXPECT_EQ(sdk::AnalyticsService::Current().Events()[0],
            (sdk::AnalyticsService::Event{"BootTime", {{"param_1", "0.3"}, {"param_2", ""}}}));
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("boottime"), 0.3f);
}

// Each half takes three frames and has its own lock and unlock. A hears OnCurtainActive(true)
// twice, from the lock and then from OnWillLeaveScene. The gate is asked about A only because it
// said no to B.
TEST_F(SceneTest, ChangeFromAToBLeavesThenEntersInTwoLockedHalves) {
  EnterFirst("A");
  engine::PlayerPrefs::SetInt("probe", 1);  // an unsaved write the entry must flush
  Scene::ChangeTo("B", std::string("hello"));
  StepLogged(6);
  EXPECT_THAT(journal, ElementsAreArray<std::string>({
      "log:=============== [ B ] ===============",
      "gate:IsPossible(B,IN)", "gate:IsPossible(A,OUT)",
      "log:Scene.Lock", "A:OnCurtainActive(true)",
      "A:OnCurtainActive(true)", "A:OnWillLeaveScene",
      "[frame 1]", "[frame 2]", "[frame 3]",
      "A:OnLeaveScene", "A:deactivated", "event:onSceneLeaved",
      "log:Scene.UnLock",
      "log:Scene.Lock",
      "B:activated", "B:DoDataExchange", "B:OnEnterScene(hello)", "event:onSceneEntered(saved)",
      "[frame 4]", "[frame 5]", "[frame 6]",
      "B:OnDidEnterScene", "B:OnCurtainActive(false)",
      "log:Scene.UnLock", "B:OnCurtainActive(false)",
  }));
  // Only the screen left is recorded; B joins the history when it is left in turn.
  EXPECT_THAT(Scene::History().items(), ElementsAre("A"));
  EXPECT_EQ(Scene::CurrentScene(), Scene::FindScene("B"));
  EXPECT_FALSE(CurtainOn("A"));  // the leave step's unlock uncovers the screen it has just left
  EXPECT_FALSE(CurtainOn("B"));
  EXPECT_FALSE(Scene::IsLocked());
}

// Samples the lock after each of the six frames of a change.
TEST_F(SceneTest, DelayHoldsTheLockThroughEachHalf) {
  EnterFirst("A");
  Scene::ChangeTo("B");
  std::vector<bool> locked;
  for (int i = 0; i < 6; ++i) {
    Step(1, kStep);
    locked.push_back(Scene::IsLocked());
  }
  // The third frame ends the first half and begins the second. Its unlock and new lock fall within
  // the same step, so the sample still reads true, and only the sixth frame ends unlocked.
  EXPECT_THAT(locked, ElementsAre(true, true, true, true, true, false));
}

// The lookup fails before a transition is chosen, so the gate is not asked, no lock is taken and A
// is not left.
TEST_F(SceneTest, AnUnknownScreenOnlyAsserts) {
  EnterFirst("A");
  Scene::ChangeTo("Nowhere");
  StepLogged(5);
  EXPECT_THAT(journal, ElementsAre("log:=============== [ Nowhere ] ===============",
                                   "assert:'Nowhere'_scene_not_found.", "[frame 1]", "[frame 2]", "[frame 3]",
                                   "[frame 4]", "[frame 5]"));
  EXPECT_EQ(Scene::CurrentScene(), Scene::FindScene("A"));
  // The failed change still reaches EndChange; otherwise it would hold up later ones.
  EXPECT_FALSE(Scene::IsChangingScene());
}

// The advert's transition spends one frame on each half whatever the change time. Without the
// lock, A hears OnCurtainActive(true) once, from OnWillLeaveScene alone.
TEST_F(SceneTest, InterstitialChangeTakesTwoFramesWithoutTheLock) {
  // Keys are a screen name with IN or OUT. This one does not match the entry of A, so A still
  // enters the ordinary way.
  gateAnswers = {"B,IN"};
  EnterFirst("A");
  Scene::ChangeTo("B");
  StepLogged(2);
  EXPECT_THAT(journal, ElementsAreArray<std::string>({
      "log:=============== [ B ] ===============",
      "gate:IsPossible(B,IN)",
      "A:OnCurtainActive(true)", "A:OnWillLeaveScene",
      "[frame 1]",
      "A:OnLeaveScene", "A:deactivated", "event:onSceneLeaved",
      "B:activated", "B:DoDataExchange", "B:OnEnterScene(B)", "event:onSceneEntered(saved)",
      "[frame 2]",
      "B:OnDidEnterScene", "B:OnCurtainActive(false)",
  }));
  EXPECT_FALSE(Scene::IsChangingScene());
  auto* interstitial = static_cast<InterstitialTransition*>(Scene::FindTransition("Interstitial"));
  // The zone names the screen the gate agreed to, here the one being entered.
  EXPECT_EQ(interstitial->sceneName, "B");
  EXPECT_TRUE(interstitial->isEnter);
  EXPECT_FALSE(interstitial->needLock);
}

// Which questions the gate hears, in order, and which transition the change gets.
TEST_F(SceneTest, TransitionChoiceAsksTheGateEnteringFirst) {
  struct Row {
    const char* what;
    // False leaves no current screen, so the leaving question has no subject and is not asked,
    // even though the gate would say yes to A.
    bool screenCurrent;
    std::set<std::string> yes;
    bool isEnter;
    // The whole expected journal: CreateTransition is called directly and no change runs, so the
    // gate's questions are the only entries.
    std::vector<std::string> questions;
    std::string transition;  // "Interstitial B,IN" names the zone
  };
  const std::vector<Row> rows = {
      {"no advert", true, {}, true, {"gate:IsPossible(B,IN)", "gate:IsPossible(A,OUT)"}, "Delay"},
      {"advert entering", true, {"B,IN"}, true, {"gate:IsPossible(B,IN)"}, "Interstitial B,IN"},
      {"advert leaving", true, {"A,OUT"}, true, {"gate:IsPossible(B,IN)", "gate:IsPossible(A,OUT)"},
       "Interstitial A,OUT"},
      {"entering asked when leaving", true, {"B,IN"}, false, {"gate:IsPossible(B,IN)", "gate:IsPossible(A,OUT)"},
       "Delay"},
      {"nothing current to leave", false, {"A,OUT"}, true, {"gate:IsPossible(B,IN)"}, "Delay"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Restart();
    if (row.screenCurrent) EnterFirst("A");
    // Set after A has entered, so the answers affect only the choice under test.
    gateAnswers = row.yes;
    Transition* t = Scene::CreateTransition("B", row.isEnter);
    std::string chosen = t->Name();
    // Only the advert's transition carries a zone, so "Delay" stays a bare name.
    if (auto* i = dynamic_cast<InterstitialTransition*>(t))
      chosen += " " + ScriptedGate::Key(i->sceneName, i->isEnter);
    EXPECT_EQ(journal, row.questions);
    EXPECT_EQ(chosen, row.transition);
  }
}

TEST_F(SceneTest, HistoryKeepsTheLastTenLeftAndBackRecordsNothing) {
  EnterFirst("A");
  Scene::SetSceneChangeTime(0);  // each change completes inside its call
  // Starting from A, the screens left are A, B, A, A, B, B, A, B, A, A, B. The capacity of ten
  // drops the first, and A is current at the end.
  for (const char* name : {"B", "A", "A", "B", "B", "A", "B", "A", "A", "B", "A"}) Scene::ChangeTo(name);
  // Eleven screens left, the first one ("A") pushed out; changes to the current screen count.
  EXPECT_THAT(Scene::History().items(), ElementsAre("B", "A", "A", "B", "B", "A", "B", "A", "A", "B"));

  journal.clear();
  // Takes the newest entry, B, and leaves A without recording it, so the ten entries become nine.
  EXPECT_TRUE(Scene::Back(std::string("back")));
  EXPECT_THAT(Only(journal, {"OnEnterScene", "OnLeaveScene"}), ElementsAre("A:OnLeaveScene", "B:OnEnterScene(back)"));
  EXPECT_THAT(Scene::History().items(), ElementsAre("B", "A", "A", "B", "B", "A", "B", "A", "A"));

  // Without overlap a screen left for itself is not recorded.
  Scene::SetAllowOverLap(false);
  // B is already current after the step back, so this change leaves B for itself and the count
  // stays at nine.
  Scene::ChangeTo("B");
  EXPECT_EQ(Scene::History().Count(), 9);

  Scene::ClearHistory();
  EXPECT_FALSE(Scene::Back());
}

// A change asked for while one runs waits for it, whoever asks: the caller, or the handler of the screen
// being entered (inside the first step of its change).
TEST_F(SceneTest, ASecondChangeWaitsForTheRunningOne) {
  // Both ways of asking must give the same messages and the same history.
  for (bool fromHandler : {false, true}) {
    SCOPED_TRACE(fromHandler ? "from the entered screen's handler" : "from the caller");
    Restart();
    EnterFirst("A");
    if (fromHandler) {
      Scene::SetSceneChangeTime(0);  // the whole change runs inside its first step
      // With no time to wait, the handler runs before StartRoutine has returned a handle, so only
      // the starting mark tells that a change is running. Without it, A would be entered before B
      // had finished. The handler sits on B alone, so entering A asks for nothing more.
      handlers["B"]->onEnter = [] { Scene::ChangeTo("A", std::string("again")); };
      Scene::ChangeTo("B");
    } else {
      Scene::ChangeTo("B");
      Scene::ChangeTo("A", std::string("again"));
      EXPECT_TRUE(Scene::IsChangingScene());
    }
    // Two timed changes of six frames each fit into twenty.
    Step(20, kStep);
    EXPECT_THAT(Only(journal, {"OnEnterScene", "OnLeaveScene", "OnDidEnterScene"}),
                ElementsAre("A:OnLeaveScene", "B:OnEnterScene(B)", "B:OnDidEnterScene", "B:OnLeaveScene",
                            "A:OnEnterScene(again)", "A:OnDidEnterScene"));
    EXPECT_EQ(Scene::CurrentScene(), Scene::FindScene("A"));
    // A was left for B and then B for A; the waiting change records like any other.
    EXPECT_THAT(Scene::History().items(), ElementsAre("A", "B"));
    EXPECT_FALSE(Scene::IsChangingScene());
    EXPECT_FALSE(Scene::IsLocked());
  }
}

// Shown without a parameter, the overlay receives its own object, as a screen does. An unknown
// name only asserts.
TEST_F(SceneTest, OverlaysEnterWithThemselvesAndLeaveCovered) {
  EnterFirst("A");
  Scene::ShowOverlay("O");
  Scene::CloseOverlay("O");
  Scene::ShowOverlay("Nowhere");
  EXPECT_THAT(journal, ElementsAreArray<std::string>({
      "O:activated", "O:DoDataExchange", "O:OnEnterUIOveray(O)", "O:OnCurtainActive(false)",
      "O:OnLeaveUIOveray", "O:deactivated",
      "assert:'Nowhere'_overlay_not_found.",
  }));
  // The curtain is on after closing, although the journal has no OnCurtainActive(true) for it.
  EXPECT_TRUE(CurtainOn("O"));
}

TEST_F(SceneTest, SendMessageReachesTheScreenThenActiveOverlaysCarryingTheType) {
  EnterFirst("A");
  Scene::ShowOverlay("O", std::string("shown"));
  struct Row {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing; each fixes its own
    // template argument.
    bool (*send)();
    bool received;
    std::vector<std::string> heard;
  };
  // The type decides who hears the message: ScreenRecorder is found on A only, RecordingHandler on
  // both A and O, and PopupRecorder on neither, which gives false.
  const std::vector<Row> rows = {
      {"screens only", [] { return Scene::SendMessage<ScreenRecorder>("Ping", 7); }, true, {"A:Ping(7)"}},
      {"every recorder", [] { return Scene::SendMessage<RecordingHandler>("Ping", 8); }, true, {"A:Ping(8)", "O:Ping(8)"}},
      {"nobody", [] { return Scene::SendMessage<PopupRecorder>("Ping", 9); }, false, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The rows share one set-up, so the journal is emptied between them.
    journal.clear();
    EXPECT_EQ(row.send(), row.received);
    EXPECT_EQ(journal, row.heard);
  }
}

TEST_F(SceneTest, SettingsKeepTheirBounds) {
  Scene::SetSceneChangeTime(-2);
  // Negative times are raised to 0 rather than refused.
  EXPECT_EQ(Scene::SceneChangeTime(), 0);
  Scene::SetTransitionName("Delay");  // already current: nothing logged
  Scene::SetTransitionName("Sparkle");
  Scene::SetTransitionName("Interstitial");
  // The unknown name asserts and changes nothing; only a real switch is logged.
  EXPECT_THAT(journal, ElementsAre("assert:'Sparkle'_transition_not_found.", "log:New transition name - Interstitial"));
  EXPECT_EQ(Scene::TransitionName(), "Interstitial");
}

}  // namespace
}  // namespace scene_testing
