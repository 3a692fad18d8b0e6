// The reward popups in the game as a player reaches them, from the reward buttons of the level
// map: on a fresh install the daily reward pays day 1 and counts the coin label up, and the
// button goes away for the day; the first lucky spin wins 100 coins and then waits 12 hours; free
// coins pay 30 for the stand-in video watched to its end. Pictures of each popup are kept in
// $GW_SHOT_DIR when it is set.
#include "app/game_run_fixture.h"
#include "engine/player_prefs.h"
#include "platform/wallet.h"
#include "scene/scene.h"
#include "scene/scene_params.h"
#include "sdk/ads_stand_in.h"
#include "services/reward_video_ad.h"

namespace app {
namespace {

class RewardsRun : public GameRun {
 protected:
  void EnterMap() {
    for (int i = 0; i < 600 && !Scene::CurrentScene(); ++i) Frames(1);
    ASSERT_NE(Scene::CurrentScene(), nullptr);
    // A fresh install starts in a level; the reward buttons are on the map.
    Scene::ChangeTo("LevelScene", LevelSceneParam{false, false});
    Frames(90);
    ASSERT_EQ(Scene::CurrentScene(), Scene::FindScene("LevelScene"));
  }
  static engine::GameObject* OnMap(const char* name) { return Scene::CurrentScene()->FindDescendant(name); }
  static int Coins() { return Hollyfen::Wallet::GetItemCount("coin"); }
};

TEST_F(RewardsRun, AFreshInstallClaimsTheDailyRewardSpinsTheWheelAndWatchesForFreeCoins) {
  EnterMap();
  Shot("map_rewards.png");

  // The daily reward: day 1 pays 20 coins, stored with the day in one save.
  ASSERT_TRUE(OnMap("btn_daily")->activeSelf());
  Tap(OnMap("btn_daily"));
  Frames(60);
  ASSERT_TRUE(Scene::IsPopupOpen("DailyPopup"));
  EXPECT_EQ(Text(InPopup("DailyPopup", "coincount")), "300");
  Shot("daily.png");
  Tap(InPopup("DailyPopup", "btn_claim"));
  EXPECT_EQ(engine::PlayerPrefs::GetString("REWARD"), "1,0,0,0,0,0,0");
  EXPECT_EQ(engine::PlayerPrefs::GetString("REWARD_TIME"), "2024/03/09 10:00:00");
  EXPECT_FALSE(engine::PlayerPrefs::HasUnsavedChanges());
  EXPECT_EQ(Coins(), 320);
  Frames(50);
  Shot("daily_claimed.png");
  Frames(60);
  EXPECT_EQ(Text(InPopup("DailyPopup", "coincount")), "320");  // counted up after the coins left
  Frames(60);
  EXPECT_FALSE(Scene::IsPopupOpen("DailyPopup"));
  EXPECT_FALSE(OnMap("btn_daily")->activeSelf());  // nothing more today

  // The first spin ever wins segment 0: 100 coins, then 12 hours to wait.
  Tap(OnMap("btn_luckyspin"));
  Frames(60);
  ASSERT_TRUE(Scene::IsPopupOpen("LuckySpinPopup"));
  Frames(40);
  Shot("spin.png");
  Tap(InPopup("LuckySpinPopup", "btn_stop"));
  Frames(6 * 60);
  Shot("spin_prize.png");
  EXPECT_EQ(Text(InPopup("LuckySpinPopup", "itemCount")), "100");
  Tap(InPopup("LuckySpinPopup", "btn_claim"));
  EXPECT_EQ(Coins(), 420);
  Frames(4 * 60);
  EXPECT_EQ(engine::PlayerPrefs::GetString("SPIN_REWARD_TIME"), "2024/03/09 22:00:00");
  EXPECT_EQ(Text(InPopup("LuckySpinPopup", "timerText")), "12:00:00");
  Shot("spin_waiting.png");
  Tap(InPopup("LuckySpinPopup", "btn_close"));
  Frames(60);
  EXPECT_FALSE(Scene::IsPopupOpen("LuckySpinPopup"));

  // Free coins: the stand-in video card runs to its end and pays.
  for (int i = 0; i < 120 && !RewardVideoAd::IsPossibleToShowVideo(); ++i) Frames(1);
  Tap(OnMap("btn_freecoins"));
  Frames(60);
  ASSERT_TRUE(Scene::IsPopupOpen("FreeCoinsPopup"));
  Shot("free_coins.png");
  Tap(InPopup("FreeCoinsPopup", "btn_watch"));
  ASSERT_NE(sdk::AdsStandIn::ShownAd(), nullptr);
  Frames(static_cast<int>(sdk::AdsStandIn::kDemoSeconds * 60));
  for (int i = 0; i < 600 && Coins() == 420; ++i) Frames(1);  // the card closes, then the video answers
  EXPECT_EQ(Coins(), 450);
  Frames(120);
  EXPECT_FALSE(Scene::IsPopupOpen("FreeCoinsPopup"));
  EXPECT_EQ(Text(InPopup("FreeCoinsPopup", "coincount")), "450");
  EXPECT_FALSE(Scene::IsLocked());
}

// A player back on the seventh day: six days checked, the last one paid with its boosters.
TEST_F(RewardsRun, TheSeventhDayPaysItsCoinsAndBoostersAndEndsTheCalendar) {
  engine::PlayerPrefs::SetString("REWARD", "1,1,1,1,1,1,0");
  engine::PlayerPrefs::SetString("REWARD_TIME", "2024/03/08 21:00:00");
  EnterMap();
  Tap(OnMap("btn_daily"));
  Frames(60);
  ASSERT_TRUE(Scene::IsPopupOpen("DailyPopup"));
  Shot("daily_day7.png");
  Tap(InPopup("DailyPopup", "btn_claim"));
  Frames(180);
  EXPECT_EQ(engine::PlayerPrefs::GetString("REWARD"), "1,1,1,1,1,1,1");
  EXPECT_EQ(engine::PlayerPrefs::GetString("wallet_inventory"),
            R"(["coin", 400, "fire", 2, "lightning", 1, "rainbow", 1, "beam", 2])");
  EXPECT_FALSE(OnMap("btn_daily")->activeSelf());
}

}  // namespace
}  // namespace app
