// The small dialogs: what each button and the back key close with and open next, the thanks that ends
// the review requests, feedback thanked only when a mail app took it, the exit result, the alert's
// text, the Christmas decoration, and the review flow with the store page as its fallback.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/date_time.h"
#include "engine/player_prefs.h"
#include "scene/locale.h"
#include "screens/alert_popup.h"
#include "screens/dialog_popup_handler.h"
#include "screens/exit_popup.h"
#include "screens/screens_test_fixture.h"
#include "sdk/app_control.h"
#include "sdk/mail_composer.h"
#include "sdk/review_flow.h"

namespace {

using ::testing::ElementsAre;
using engine::PlayerPrefs;
using screens_testing::ScreensTest;

constexpr const char* kDialogs[] = {"HavingFunPopup", "RatePopup", "HavingFunCompletePopup",
                                    "FeedBackPopup",  "ExitPopup", "AlertPopup"};
const std::string kStorePage = "https://play.google.com/store/apps/details?id=com.gleamwhirl.game";

std::string ResultText(const std::any& result) {
  if (!result.has_value()) return "none";
  if (const auto* exit = std::any_cast<ExitPopupHandler::EXIT_RESULT>(&result))
    return *exit == ExitPopupHandler::EXIT_RESULT::QUIT ? "QUIT" : "STAY";
  return "?";
}

class DialogTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    UseData(1, 10);
  }
  void Start() {
    BuildScene();
    Scene::ChangeTo("PlayScene");
    Step(20);
  }
  // Opens the dialog with a callback that keeps what it closed with.
  void Open(const std::string& name, std::any param = {}) {
    result_.clear();
    ASSERT_TRUE(Scene::ShowPopup(name, std::move(param), [this](const std::any& r) { result_ = ResultText(r); }));
    Settle();
  }
  // Closes whatever the dialog opened.
  void CloseAll() {
    for (int i = 0; i < 5 && Scene::CurrentPopup(); ++i) {
      Scene::ClosePopup(Scene::CurrentPopup()->name());
      Settle();
    }
  }
  static bool ReviewAnswered() {
    return PlayerPrefs::GetString("userdata").find(R"("isOpendReview":true)") != std::string::npos;
  }

  std::string result_;
};

TEST_F(DialogTest, EachButtonAndTheBackKeyCloseTheDialogAndOpenWhatFollows) {
  struct Case {
    const char* popup;
    const char* press;  // a button message, or "escape"
    std::string result;
    std::string next;  // the popup on top afterwards
  };
  const Case cases[] = {
      {"HavingFunPopup", "OnClickMail", "none", "none"},
      {"HavingFunPopup", "OnClickClose", "none", "none"},
      {"HavingFunPopup", "escape", "none", "none"},
      {"HavingFunPopup", "OnClickReview", "none", "RatePopup"},
      {"RatePopup", "OnClickClose", "none", "none"},
      {"RatePopup", "escape", "none", "none"},
      {"RatePopup", "OnClickOk", "none", "HavingFunCompletePopup"},
      {"HavingFunCompletePopup", "OnClickClose", "none", "none"},
      {"HavingFunCompletePopup", "escape", "none", "none"},
      {"FeedBackPopup", "OnClickClose", "none", "none"},
      {"FeedBackPopup", "escape", "none", "none"},
      {"ExitPopup", "OnClickOk", "QUIT", "none"},
      {"ExitPopup", "OnClickClose", "STAY", "none"},
      {"ExitPopup", "escape", "STAY", "none"},
      {"AlertPopup", "OnClickOk", "none", "none"},
      {"AlertPopup", "OnClickClose", "none", "none"},
      {"AlertPopup", "escape", "none", "none"},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.popup) + " " + c.press);
    Open(c.popup);
    // Only the thanks ends the review requests, and declining never does.
    const bool thanked = std::string(c.popup) == "HavingFunCompletePopup";
    EXPECT_EQ(ReviewAnswered(), thanked);
    if (std::string(c.press) == "escape") {
      Scene::Escape();
      Settle();
    } else {
      Press(c.press);
    }
    EXPECT_EQ(result_, c.result);
    EXPECT_EQ(TopPopupName(), c.next);
    CloseAll();
    PlayerPrefs::DeleteKey("userdata");
    Root().userdata->record().isOpendReview = false;
  }
  EXPECT_EQ(engine::Engine::Get().quitRequested(), false);  // quitting is the opener's business
  ExpectNoErrors();
}

TEST_F(DialogTest, FeedbackIsThankedOnlyWhenAMailAppTookIt) {
  Start();
  Open("FeedBackPopup");
  Press("OnClickMail");
  // No mail app: nothing was sent, and the player is told so over the offer, which stays.
  EXPECT_EQ(TopPopupName(), "AlertPopup");
  EXPECT_TRUE(Scene::IsPopupOpen("FeedBackPopup"));
  EXPECT_EQ(Scene::CurrentPopup()->GetComponent<AlertPopupHandler>()->message->text(),
            Locale::GetString("feedback_not_sent"));
  ASSERT_EQ(sdk::MailComposer::RefusedDrafts().size(), 1u);
  EXPECT_EQ(sdk::MailComposer::RefusedDrafts()[0].to, "feedback@gleamwhirl.example");
  EXPECT_FALSE(ReviewAnswered());
  Press("OnClickOk");
  EXPECT_EQ(TopPopupName(), "FeedBackPopup");

  std::vector<std::string> sent;
  sdk::MailComposer::SetComposeHook([&](const sdk::MailDraft& draft) {
    sent.push_back(draft.subject);
    return true;
  });
  Press("OnClickMail");
  EXPECT_THAT(sent, ElementsAre(Locale::GetString("feedback_subject")));
  EXPECT_EQ(TopPopupName(), "HavingFunCompletePopup");
  EXPECT_FALSE(Scene::IsPopupOpen("FeedBackPopup"));
  ExpectNoErrors();
}

TEST_F(DialogTest, TheAlertShowsTheTextItIsGivenElseTheNetworkNotice) {
  Start();
  Open("AlertPopup");
  auto* alert = Scene::CurrentPopup()->GetComponent<AlertPopupHandler>();
  EXPECT_EQ(alert->message->text(), Locale::GetString("network_error"));
  CloseAll();
  Open("AlertPopup", std::string("Something else"));
  EXPECT_EQ(alert->message->text(), "Something else");
  CloseAll();
  Open("AlertPopup");
  EXPECT_EQ(alert->message->text(), Locale::GetString("network_error"));
}

TEST_F(DialogTest, TheChristmasDecorationShowsWhenTheDialogWakesAtChristmas) {
  for (bool christmas : {false, true}) {
    SCOPED_TRACE(christmas);
    Restart();
    UseData(1, 10);
    engine::WallClock::SetUtcNow(engine::DateTime(2024, christmas ? 12 : 11, christmas ? 1 : 24, 12, 0, 0, 0,
                                                  engine::DateTimeKind::Utc));
    Start();
    for (const char* name : kDialogs)
      EXPECT_EQ(Scene::FindPopup(name)->GetComponent<DialogPopupHandler>()->xmasDeco->activeSelf(), christmas) << name;
  }
}

// ----- the review flow -----

TEST_F(DialogTest, AgreeingToRateLaunchesTheReviewOrOpensTheStorePageAndAlwaysThanks) {
  struct Case {
    const char* what;
    sdk::ReviewScript script;
    bool waitForTheAnswer;  // before agreeing
    std::vector<std::string> calls;
    std::vector<std::string> opened;
  };
  using sdk::ReviewErrorCode;
  const Case cases[] = {
      {"launched", {ReviewErrorCode::NoError, ReviewErrorCode::NoError, 2}, true, {"Request", "Launch 1"}, {}},
      {"launch fails", {ReviewErrorCode::NoError, ReviewErrorCode::InternalError, 2}, true, {"Request", "Launch 1"}, {kStorePage}},
      {"no store", {ReviewErrorCode::NoStore, ReviewErrorCode::NoError, 2}, true, {"Request", "Request"}, {kStorePage}},
      // Agreed before the first answer came (it takes longer than the popup's show): that request is
      // dropped and another one made.
      {"agreed early", {ReviewErrorCode::NoError, ReviewErrorCode::NoError, 60}, false, {"Request", "Request", "Launch 2"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    UseData(1, 10);
    Start();
    sdk::ReviewFlow::SetScript(c.script);
    Open("RatePopup");
    if (c.waitForTheAnswer) Step(c.script.frames + 1);
    Press("OnClickOk");
    EXPECT_EQ(TopPopupName(), "HavingFunCompletePopup");
    EXPECT_TRUE(ReviewAnswered());
    Step(150);  // the launch goes on after the popup has gone
    EXPECT_EQ(sdk::ReviewFlow::Calls(), c.calls);
    EXPECT_EQ(sdk::AppControl::OpenedUrls(), c.opened);
    ExpectNoErrors();
  }
}

}  // namespace
