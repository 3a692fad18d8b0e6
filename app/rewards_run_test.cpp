// The reward popups in the game as a player reaches them on the level map: once level 5 is cleared
// the map opens the daily reward when a day is due, which pays day 1 and counts the coin label up;
// once level 19 is cleared the lucky spin opens by itself behind it, wins 100 coins on the first spin
// and then waits 12 hours, as its button on the map's overlay shows; the store closed with fewer than
// 200 coins offers free coins, which pay 30 for the stand-in video watched to its end. Pictures of
// each popup are kept in $GW_SHOT_DIR when it is set.
#include "app/game_run_fixture.h"
#include "engine/player_prefs.h"
#include "platform/wallet.h"
#include "scene/scene.h"
#include "sdk/ads_stand_in.h"
#include "services/reward_video_ad.h"
#include "screens/level_scene_handler.h"

namespace app {
namespace {

class RewardsRun : public GameRun {
 protected:
  static engine::GameObject* OnOverlay(const char* name) {
    engine::GameObject* overlay = Scene::FindOverlay("SettingOverlay");
    return overlay ? overlay->FindDescendant(name) : nullptr;
  }
  static bool Open(const char* popup) { return Scene::IsPopupOpen(popup) && Settled(); }
  static int Coins() { return Hollyfen::Wallet::GetItemCount("coin"); }
};

TEST_F(RewardsRun, TheDailyRewardTheLuckySpinAndFreeCoinsAsTheMapOffersThem) {
  // A player past level 19 with few coins left, on the first day of the calendar: a Thursday, when no
  // weekend sale opens besides.
  engine::WallClock::SetLocalNow(engine::DateTime(2024, 3, 7, 10, 0, 0));
  engine::PlayerPrefs::SetString("wallet_inventory", R"(["coin", 50, "fire", 1, "lightning", 1, "rainbow", 1, "beam", 1])");
  ASSERT_NO_FATAL_FAILURE(StartOnTheMap(19));

  // The map opens the daily reward by itself: day 1 pays 20 coins, stored with the day in one save.
  ASSERT_TRUE(Until([] { return Open("DailyPopup"); }));
  EXPECT_EQ(Text(InPopup("DailyPopup", "coincount")), "50");
  Shot("daily.png");
  Tap(InPopup("DailyPopup", "btn_claim"));
  EXPECT_EQ(engine::PlayerPrefs::GetString("REWARD"), "1,0,0,0,0,0,0");
  EXPECT_EQ(engine::PlayerPrefs::GetString("REWARD_TIME"), "2024/03/07 10:00:00");
  EXPECT_FALSE(engine::PlayerPrefs::HasUnsavedChanges());
  EXPECT_EQ(Coins(), 70);
  Frames(50);
  Shot("daily_claimed.png");
  Frames(60);
  EXPECT_EQ(Text(InPopup("DailyPopup", "coincount")), "70");  // counted up after the coins left
  ASSERT_TRUE(Until([] { return !Scene::IsPopupOpen("DailyPopup"); }, 180));
  EXPECT_FALSE(LevelSceneHandler::IsDailyRewardDue()) << "nothing more today";

  // Behind it the spin, due and never opened in this run, opens by itself. The first spin ever wins
  // segment 0: 100 coins, then 12 hours to wait.
  ASSERT_TRUE(Until([] { return Open("LuckySpinPopup"); }, 180));
  Frames(40);
  Shot("spin.png");
  Tap(InPopup("LuckySpinPopup", "btn_stop"));
  Frames(6 * 60);
  Shot("spin_prize.png");
  EXPECT_EQ(Text(InPopup("LuckySpinPopup", "itemCount")), "100");
  Tap(InPopup("LuckySpinPopup", "btn_claim"));
  EXPECT_EQ(Coins(), 170);
  Frames(4 * 60);
  EXPECT_EQ(engine::PlayerPrefs::GetString("SPIN_REWARD_TIME"), "2024/03/07 22:00:00");
  EXPECT_EQ(Text(InPopup("LuckySpinPopup", "timerText")), "12:00:00");
  Tap(InPopup("LuckySpinPopup", "btn_close"));
  // Last in the queue, the special offer of a player this far; declined.
  ASSERT_TRUE(Until([] { return Open("SpecialOfferPopup"); }, 120));
  Tap(InPopup("SpecialOfferPopup", "btn_close"));
  ASSERT_TRUE(Until([] { return !Scene::IsPopupOpen() && Settled(); }, 120));

  // The overlay's spin button counts the wait down and opens the waiting wheel.
  EXPECT_EQ(Text(OnOverlay("luckySpinText")), "12:00:00");
  EXPECT_FALSE(OnOverlay("lock")->activeSelf());
  Shot("map_overlay_spin_waiting.png");
  Tap(OnOverlay("btn_luckySpin"));
  ASSERT_TRUE(Until([] { return Open("LuckySpinPopup"); }, 120));
  EXPECT_EQ(Text(InPopup("LuckySpinPopup", "timerText")), "12:00:00");
  Shot("spin_waiting.png");
  Tap(InPopup("LuckySpinPopup", "btn_close"));
  ASSERT_TRUE(Until([] { return !Scene::IsPopupOpen("LuckySpinPopup") && Settled(); }, 120));
  EXPECT_EQ(Coins(), 170);

  // The store, left with 170 coins, offers free coins: the stand-in video card runs to its end and pays.
  for (int i = 0; i < 120 && !RewardVideoAd::IsPossibleToShowVideo(); ++i) Frames(1);
  Tap(OnOverlay("btn_store"));
  ASSERT_TRUE(Until([] { return Open("StorePopup"); }, 120));
  Tap(InPopup("StorePopup", "btn_close"));
  ASSERT_TRUE(Until([] { return Open("FreeCoinsPopup"); }, 120));
  Shot("free_coins.png");
  Tap(InPopup("FreeCoinsPopup", "btn_watch"));
  ASSERT_NE(sdk::AdsStandIn::ShownAd(), nullptr);
  Frames(static_cast<int>(sdk::AdsStandIn::kDemoSeconds * 60));
  for (int i = 0; i < 600 && Coins() == 170; ++i) Frames(1);  // the card closes, then the video answers
  EXPECT_EQ(Coins(), 200);
  Frames(120);
  EXPECT_FALSE(Scene::IsPopupOpen("FreeCoinsPopup"));
  EXPECT_EQ(Text(InPopup("FreeCoinsPopup", "coincount")), "200");
  EXPECT_EQ(Text(OnOverlay("coincount")), "200");
  EXPECT_FALSE(Scene::IsLocked());
}

// A player back on the seventh day: six days checked, the last one paid with its boosters.
TEST_F(RewardsRun, TheSeventhDayPaysItsCoinsAndBoostersAndEndsTheCalendar) {
  engine::PlayerPrefs::SetString("REWARD", "1,1,1,1,1,1,0");
  engine::PlayerPrefs::SetString("REWARD_TIME", "2024/03/08 21:00:00");
  ASSERT_NO_FATAL_FAILURE(StartOnTheMap(5));
  ASSERT_TRUE(Until([] { return Open("DailyPopup"); }));
  Shot("daily_day7.png");
  Tap(InPopup("DailyPopup", "btn_claim"));
  Frames(180);
  EXPECT_EQ(engine::PlayerPrefs::GetString("REWARD"), "1,1,1,1,1,1,1");
  EXPECT_EQ(engine::PlayerPrefs::GetString("wallet_inventory"),
            R"(["coin", 400, "fire", 2, "lightning", 1, "rainbow", 1, "beam", 2])");
  EXPECT_FALSE(Scene::IsPopupOpen("DailyPopup"));
  EXPECT_FALSE(LevelSceneHandler::IsDailyRewardDue());
}

}  // namespace
}  // namespace app
