// The challenge screen and its two popups with their real templates: the balls per state, the level
// card's variants, the coin and countdown texts, and the completion card's claim, which pays once.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/date_time.h"
#include "engine/resources.h"
#include "events/challenge_alert_popup.h"
#include "events/challenge_level_handler.h"
#include "events/challenge_popup.h"
#include "events/challenge_scene_handler.h"
#include "events/live_event_templates.h"
#include "platform/invariant_text.h"
#include "screens/challenge_helper.h"
#include "events/testing/live_event_fakes.h"
#include "screens/popup_test_fixture.h"

namespace {

using live_event_testing::FakeChallenge;
using popup_testing::Journal;

// Runs the real templates against a fake challenge. Each test adjusts the fake's map first and
// only then enters the screen, since entering is what reads the states.
class ChallengeScreensTest : public popup_testing::PopupTest {
 protected:
  // The templates must be known before AddScreens instantiates the challenge screen by name.
  void BeforeContent() override { RegisterLiveEventTemplates(); }
  void AddScreens(engine::GameObject& screens) override {
    PopupTest::AddScreens(screens);
    for (const char* name : {"LevelScene", "ChallengePlayScene"}) AddMember<popup_testing::ParamScreen>(&screens, name);
    engine::GameObject::Instantiate(ChallengeSceneHandler::kName, &screens);
  }
  void SetUp() override {
    PopupTest::SetUp();
    auto fake = std::make_unique<FakeChallenge>(&journal);
    // Install takes ownership below, so the plain pointer is kept first to let tests go on
    // changing the fake.
    challenge = fake.get();
    // Slots 0 to 4 hold levels 2 to 6, all locked. The level number therefore differs from the
    // slot index, which exposes any mix-up of the two.
    for (int slot = 0; slot < 5; ++slot) challenge->map.push_back({&Level(2 + slot), CHALLENGELEVEL_STATE::LOCK});
    // The challenge ends (next Saturday 00:00) 80 hours from the fixture's fixed now.
    challenge->saturday = engine::WallClock::Now().AddHours(80).AddDays(-7);
    ChallengeHelper::Install(std::move(fake));
  }
  void TearDown() override {
    // The helper lets go of the fake before the base fixture is torn down, because the fake holds
    // a pointer to the fixture's journal.
    ChallengeHelper::ResetForTests();
    PopupTest::TearDown();
  }

  // `openFirst` is handed to the screen as its parameter; with true, the tests expect the current
  // ball's card to open by itself.
  void EnterScreen(bool openFirst) {
    Scene::ChangeTo(ChallengeSceneHandler::kName, openFirst);
    Frame(8);
    Settle();
  }
  static ChallengeSceneHandler* Screen() {
    return Scene::FindScene(ChallengeSceneHandler::kName)->GetComponent<ChallengeSceneHandler>();
  }
  static ChallengeLevelHandler* Ball(int slot) { return Screen()->levels[static_cast<size_t>(slot)].get(); }
  // Dereferences the popup without a check, so the popup must be known to the scene. The claim
  // test calls it after the card has closed, so it need not be open.
  template <class H>
  static H* PopupHandler(const char* name) {
    return Scene::FindPopup(name)->GetComponent<H>();
  }
  // Opens the popup and keeps what it closes with.
  template <class Result>
  void OpenKeeping(const char* name, std::any param, std::vector<Result>* results) {
    // The callback keeps the pointer to `results`, so the caller's vector must live until the
    // popup has closed.
    Scene::QueuePopup(name, std::move(param), [results](const std::any& r) {
      // The pointer form of any_cast gives null on another type instead of throwing, so a result
      // of the wrong type is left out and the later comparison fails.
      if (const auto* v = std::any_cast<Result>(&r)) results->push_back(*v);
    });
    Settle();
  }

  FakeChallenge* challenge = nullptr;
};

// All five slots start locked, so entering has to unlock slot 0, save that, and open its card.
TEST_F(ChallengeScreensTest, EnteringAfterAFailureUnlocksTheFirstBallAndOpensItsCard) {
  EnterScreen(true);
  // Exactly one save is expected, for slot 0; the other four balls are left as they were.
  EXPECT_EQ(Heard({"save"}), (Journal{"save 0 1"}));
  ChallengeLevelHandler* first = Ball(0);
  EXPECT_EQ(first->state, CHALLENGELEVEL_STATE::UNLOCK);
  EXPECT_TRUE(first->curEffect->activeSelf());
  EXPECT_TRUE(first->boxCollider->enabled());
  for (int slot = 1; slot < 5; ++slot) {
    EXPECT_TRUE(Ball(slot)->lockObj->activeSelf()) << slot;
    EXPECT_FALSE(Ball(slot)->unlockObj->activeSelf()) << slot;
    EXPECT_FALSE(Ball(slot)->boxCollider->enabled()) << slot;
    // 5.85 is 0.9 of the 6.5 expected on a cleared ball.
    EXPECT_FLOAT_EQ(Ball(slot)->levelnum->fontSize(), 5.85f) << slot;
  }
  ASSERT_TRUE(Scene::IsPopupOpen(ChallengePopupHandler::kName));
  auto* card = PopupHandler<ChallengePopupHandler>(ChallengePopupHandler::kName);
  EXPECT_EQ(card->type, CHALLENGE_TYPE::PLAY);
  EXPECT_EQ(card->levelIndex, 0);
  EXPECT_TRUE(Shown(ChallengePopupHandler::kName, "btn_play"));

  // Play enters the challenge level at that slot.
  Tap(ChallengePopupHandler::kName, "btn_play");
  Settle();
  Frame(8);
  auto* play = Scene::FindScene("ChallengePlayScene")->GetComponent<popup_testing::ParamScreen>();
  // Slot 0 holds level 2 in this fixture, so the level and the index must both arrive, each in its
  // own field.
  EXPECT_EQ(play->entered, (std::vector<std::string>{"{addMoveCount: 0, level: level 2, levelIndex: 0}"}));
}

TEST_F(ChallengeScreensTest, ClearedBallShowsUnlockedWithoutHighlightAndTakesNoTap) {
  challenge->map[0].second = CHALLENGELEVEL_STATE::CLEAR;
  challenge->map[1].second = CHALLENGELEVEL_STATE::UNLOCK;
  EnterScreen(false);
  // Slot 1 is already unlocked, so entering has nothing to unlock and must save nothing.
  EXPECT_TRUE(Heard({"save"}).empty());
  ChallengeLevelHandler* cleared = Ball(0);
  EXPECT_TRUE(cleared->unlockObj->activeSelf());
  EXPECT_FALSE(cleared->lockObj->activeSelf());
  EXPECT_FALSE(cleared->curEffect->activeSelf());
  EXPECT_FALSE(cleared->boxCollider->enabled());
  // The sprite is checked through its object's name: green for the cleared ball, sky for the
  // unlocked one.
  EXPECT_EQ(cleared->btnSprite->gameObject()->name(), "obj_levelball_green");
  EXPECT_EQ(Ball(1)->btnSprite->gameObject()->name(), "obj_levelball_sky");
  // The ball shows its slot plus one, not the number of the level behind it, which is 2 here.
  EXPECT_EQ(cleared->levelnum->text(), "1");
  EXPECT_FLOAT_EQ(cleared->levelnum->fontSize(), 6.5f);
  // A locked ball's handler refuses too, whatever reaches it.
  Ball(3)->OnClick_Self();
  Settle();
  EXPECT_FALSE(Scene::IsPopupOpen(ChallengePopupHandler::kName));
  // Called directly, past the collider, so this and the locked ball's call test the handler's own
  // check of the state.
  Ball(1)->OnClick_Self();
  Settle();
  EXPECT_TRUE(Scene::IsPopupOpen(ChallengePopupHandler::kName));
}

// Opens the card once per type and checks that just the row's button shows, then checks the
// results of the retry and close buttons.
TEST_F(ChallengeScreensTest, LevelCardVariantsAndProgressRow) {
  const struct {
    CHALLENGE_TYPE type;
    const char* button;
    std::string description;
  } rows[] = {
      {CHALLENGE_TYPE::PLAY, "btn_play", "Pop all bubbles\nin " + std::to_string(Level(4).boardCondition.moveCount) + " moves!"},
      {CHALLENGE_TYPE::CONTINUE, "btn_continue", "If you quit now, you will\ngo back to level 1."},
      {CHALLENGE_TYPE::RETRY, "btn_retry", "Challenge Failed"},
  };
  for (const auto& row : rows) {
    // A fresh list per row, so each back key must produce exactly one result of its own.
    std::vector<CHALLENGE_RESULT> results;
    OpenKeeping(ChallengePopupHandler::kName,
                ParamDictionary{{"type", row.type}, {"level", &Level(4)}, {"levelIndex", 2}}, &results);
    for (const char* button : {"btn_play", "btn_continue", "btn_retry"})
      EXPECT_EQ(Shown(ChallengePopupHandler::kName, button), std::string(button) == row.button) << button;
    EXPECT_EQ(Text(ChallengePopupHandler::kName, "description"), row.description);
    // The card is opened at index 2, so marks 0, 1 and 2 show as unlocked and 3 and 4 as locked.
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(Shown(ChallengePopupHandler::kName, "levelUnlock" + std::to_string(i)), i <= 2) << i;
      EXPECT_EQ(Shown(ChallengePopupHandler::kName, "levelLock" + std::to_string(i)), i > 2) << i;
    }
    // The back key answers as the close button.
    BackKey();
    Settle();
    EXPECT_EQ(results, (std::vector<CHALLENGE_RESULT>{CHALLENGE_RESULT::CLOSE}));
  }
  // Both openings append to this list, so the final comparison checks the order of the results
  // too.
  std::vector<CHALLENGE_RESULT> results;
  OpenKeeping(ChallengePopupHandler::kName, ParamDictionary{{"type", CHALLENGE_TYPE::RETRY}, {"level", &Level(4)}, {"levelIndex", 0}},
              &results);
  Tap(ChallengePopupHandler::kName, "btn_retry");
  Settle();
  OpenKeeping(ChallengePopupHandler::kName, ParamDictionary{{"type", CHALLENGE_TYPE::PLAY}, {"level", &Level(4)}, {"levelIndex", 0}},
              &results);
  Tap(ChallengePopupHandler::kName, "btn_close");
  Settle();
  EXPECT_EQ(results, (std::vector<CHALLENGE_RESULT>{CHALLENGE_RESULT::RETRY, CHALLENGE_RESULT::CLOSE}));
}

TEST_F(ChallengeScreensTest, CoinTextAndCountdown) {
  EnterScreen(false);
  EXPECT_EQ(Screen()->coincount->text(), "0");
  // The coins change while the screen is open, so the label has to follow without the screen being
  // entered again.
  SetCoins(12345);
  EXPECT_EQ(Screen()->coincount->text(), "12,345");
  EXPECT_EQ(Screen()->challengeTime->text(), "80:00:00");
  // Once the end has passed the countdown writes "00:00:00" and stops.
  engine::WallClock::SetUtcNow(engine::WallClock::UtcNow().AddHours(81));
  Frame(8);
  EXPECT_EQ(Screen()->challengeTime->text(), "00:00:00");
  // A marker text: a countdown still running would overwrite it within the next frames.
  Screen()->challengeTime->SetText("stopped");
  Frame(8);
  EXPECT_EQ(Screen()->challengeTime->text(), "stopped");
}

// The notice is closed once by the back key and once by its button, and both results land in one
// list in that order.
TEST_F(ChallengeScreensTest, StartNoticeAnswersPlayOnAndTheBackKey) {
  std::vector<CHALLENGE_ALERT_RESULT> results;
  OpenKeeping(ChallengeAlertPopupHandler::kName, CHALLENGE_ALERT_TYPE::START, &results);
  EXPECT_TRUE(Shown(ChallengeAlertPopupHandler::kName, "start"));
  EXPECT_FALSE(Shown(ChallengeAlertPopupHandler::kName, "complete"));
  EXPECT_FALSE(Shown(ChallengeAlertPopupHandler::kName, "top"));
  EXPECT_EQ(Text(ChallengeAlertPopupHandler::kName, "challengeTime"), "80:00:00");
  BackKey();
  Settle();
  OpenKeeping(ChallengeAlertPopupHandler::kName, CHALLENGE_ALERT_TYPE::START, &results);
  Tap(ChallengeAlertPopupHandler::kName, "btn_playon");
  Settle();
  EXPECT_EQ(results, (std::vector<CHALLENGE_ALERT_RESULT>{CHALLENGE_ALERT_RESULT::CLOSE, CHALLENGE_ALERT_RESULT::PLAY}));
}

// Taps three times during one claim and then checks every trace a second payment would leave:
// coins, booster, analytics events, journal, sounds and the popup's result.
TEST_F(ChallengeScreensTest, ClaimPaysOnceEvenOnRepeatedTaps) {
  SetCoins(100);
  std::vector<CHALLENGE_ALERT_RESULT> results;
  OpenKeeping(ChallengeAlertPopupHandler::kName, CHALLENGE_ALERT_TYPE::COMPLETE, &results);
  EXPECT_TRUE(Shown(ChallengeAlertPopupHandler::kName, "complete"));
  EXPECT_EQ(Text(ChallengeAlertPopupHandler::kName, "count"), "300");
  Hollyfen::Wallet::Gain("fire", 1);  // held already, so a gain adds only itself
  // Read after the gain above, so the check at the end measures the claim alone.
  const int fire = Hollyfen::Wallet::GetItemCount("fire");
  BackKey();  // nothing on the completion card
  Settle();
  ASSERT_TRUE(Scene::IsPopupOpen(ChallengeAlertPopupHandler::kName));
  // Cleared after the set-up, so the events and sounds compared below come only from the claim.
  sdk::AnalyticsService::Current().ClearEvents();
  engine::Audio::Recorder()->ClearCalls();

  // Get, Get again and the close button (which claims too), all within the claim.
  Tap(ChallengeAlertPopupHandler::kName, "btn_get");
  constexpr float kStep = 0.05f;
  std::vector<int> coinSounds;  // the step at which each "common_getcoin" was heard
  bool closingBefore = false;
  // 60 steps of 0.05 s make 3 s, enough to run past the card closing itself at 2.1 s.
  for (int i = 1; i <= 60; ++i) {
    // The second Get comes after 2 steps, 0.1 s in, and the close button after 9 steps, 0.45 s in;
    // both fall well before the card closes.
    if (i == 3) Tap(ChallengeAlertPopupHandler::kName, "btn_get");
    if (i == 10) Tap(ChallengeAlertPopupHandler::kName, "btn_close");
    auto coinsHeard = [] {
      const std::vector<std::string> sounds = Sounds();
      return static_cast<size_t>(std::count(sounds.begin(), sounds.end(), "common_getcoin"));
    };
    // Counting before and after the step records each new sound with its step, even when two start
    // in the same one.
    const size_t heard = coinsHeard();
    Step(1, kStep);
    const size_t now = coinsHeard();
    for (size_t k = heard; k < now; ++k) coinSounds.push_back(i);
    // After step 41 the clock stands at 2.05 s, just short of 2.1 s, so the card must still be
    // open.
    if (i == 41) closingBefore = Scene::IsPopupClosing() || !Scene::IsPopupOpen(ChallengeAlertPopupHandler::kName);
  }
  Settle();
  // 100 coins at the start plus the 300 of the reward; a second payment would give 700.
  EXPECT_EQ(Coins(), 400);
  EXPECT_EQ(Hollyfen::Wallet::GetItemCount("fire"), fire + 1);
  EXPECT_EQ(Events(), (std::vector<std::string>{"Earn_Challenge_Complete(coin, 300)", "Earn_Challenge_Complete(fire, 1)"}));
  EXPECT_EQ(Heard({"reward"}), (Journal{"reward taken"}));
  // Five coins 0.1 s apart and the booster with the first; the card closes itself 2.1 s after Get.
  ASSERT_EQ(coinSounds.size(), 6u);
  EXPECT_EQ(coinSounds[0], coinSounds[1]);  // the booster leaves with the first coin
  // Starts at 2 because entries 0 and 1 share a step. A gap of 2 steps of 0.05 s is the 0.1 s
  // between coins.
  for (size_t k = 2; k < coinSounds.size(); ++k) EXPECT_EQ(coinSounds[k] - coinSounds[k - 1], 2) << k;  // 0.1 s
  // The first coin must be heard within 5 steps, 0.25 s after Get.
  EXPECT_LE(coinSounds[0], 5);
  EXPECT_FALSE(closingBefore);
  // Three taps, yet the popup reports its closing once.
  EXPECT_EQ(results, (std::vector<CHALLENGE_ALERT_RESULT>{CHALLENGE_ALERT_RESULT::CLOSE}));
  EXPECT_EQ(PopupHandler<ChallengeAlertPopupHandler>(ChallengeAlertPopupHandler::kName)->flights.topCoinText->text(), "400");
}

}  // namespace
