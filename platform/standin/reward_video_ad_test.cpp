/*
 * Runs Init against a table of stored dates, then checks that video requests are refused and
 * recorded in call order. The count is seeded with 5, so 5 afterwards means it was left alone and
 * 0 means it was reset.
 */
#include "platform/standin/reward_video_ad.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/player_prefs.h"
#include "platform/platform_test_fixture.h"

namespace {

using engine::PlayerPrefs;

class RewardVideoAdTest : public Hollyfen::testing::PlatformTest {};

// The daily count starts again on a new day (today is 2024-03-05 on the test clock).
TEST_F(RewardVideoAdTest, TheDailyCountStartsAgainOnANewDay) {
  // storedDate is the state before Init, with nullopt for an absent key; date and count are what
  // the store must hold afterwards.
  struct Row {
    std::optional<std::string> storedDate;
    const char* date;
    int count;
  };
  const Row rows[] = {
      {std::nullopt, "2024/03/05 00:00:00", 0},
      {"NONE", "2024/03/05 00:00:00", 0},
      {"2024/03/04 00:00:00", "2024/03/05 00:00:00", 0},
      {"2024/03/04 23:59:59", "2024/03/04 23:59:59", 5},  // less than a whole day ago
      {"2024/03/05 00:00:00", "2024/03/05 00:00:00", 5},
      {"2024/03/09 00:00:00", "2024/03/09 00:00:00", 5},  // in the future: left alone
      {"not a date", "2024/03/05 00:00:00", 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.storedDate.value_or("(none)"));
    // The rows share one store, so a date left by an earlier row could otherwise reach a row that
    // sets none.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt(RewardVideoAd::rewardCountKey, 5);
    if (r.storedDate) PlayerPrefs::SetString(RewardVideoAd::rewardDateKey, *r.storedDate);
    // Set beforehand so that the check below proves Init clears it.
    RewardVideoAd::isCoinRoulette = true;
    RewardVideoAd::Init();
    EXPECT_FALSE(RewardVideoAd::isCoinRoulette);
    EXPECT_EQ(PlayerPrefs::GetString(RewardVideoAd::rewardDateKey), r.date);
    EXPECT_EQ(PlayerPrefs::GetInt(RewardVideoAd::rewardCountKey), r.count);
  }
}

TEST_F(RewardVideoAdTest, WithoutAnAdsNetworkNoVideoIsEverShown) {
  std::vector<bool> answers;
  EXPECT_FALSE(RewardVideoAd::IsPossibleToShowVideo());
  RewardVideoAd::ShowVideo([&](bool shown) { answers.push_back(shown); });
  // One element means the callback ran exactly once, and before ShowVideo returned, since no frame
  // is stepped here.
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(RewardVideoAd::Calls(), (std::vector<std::string>{"IsPossibleToShowVideo", "ShowVideo"}));
}

}  // namespace
