/*
 * Checks the quest front both without an installed quest and with a small double in its place. The
 * wall clock is set by hand for the calendar cases, and the tables are walked row by row with the
 * error log captured. The log checks matter as much as the returned values: a known kind must stay
 * silent, and an unknown one must leave exactly the expected messages.
 */
#include "puzzle/quest_helper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/date_time.h"
#include "engine/log.h"
#include "platform/platform_test_fixture.h"

namespace {

using engine::DateTime;
using engine::LogCapture;
using engine::LogType;

class QuestHelperTest : public Hollyfen::testing::PlatformTest {};

// Seven days in a row must share one anchor, and the following midnight must start the next.
TEST_F(QuestHelperTest, TheAnchorIsTheMostRecentSaturdayAtMidnight) {
  // 9 November 2024 is a Saturday.
  for (int day = 9; day <= 15; ++day) {
    // The last second of the day shows that the time of day is dropped and not rounded up.
    engine::WallClock::SetLocalNow(DateTime(2024, 11, day, 23, 59, 59));
    EXPECT_EQ(QuestHelper::GetThisSaturday().ToString(), "2024/11/09 00:00:00") << day;
  }
  // One second after the loop's last instant. A Saturday counts from 00:00, not from the quest's
  // opening at 07:00.
  engine::WallClock::SetLocalNow(DateTime(2024, 11, 16, 0, 0, 0));
  EXPECT_EQ(QuestHelper::GetThisSaturday().ToString(), "2024/11/16 00:00:00");
  // A Thursday, so the anchor lies five days back in the old year.
  engine::WallClock::SetLocalNow(DateTime(2025, 1, 2, 8, 0, 0));  // across the new year
  EXPECT_EQ(QuestHelper::GetThisSaturday().ToString(), "2024/12/28 00:00:00");
}

// Until the live events are installed the quest is not running: nothing is collected or shown.
TEST_F(QuestHelperTest, WithNothingInstalledTheQuestIsClosed) {
  // Init must leave the closed quest closed.
  QuestHelper::Init();
  EXPECT_FALSE(QuestHelper::IsShowWeekendQuest());
  EXPECT_FALSE(QuestHelper::Collect(0, 2));
  EXPECT_EQ(QuestHelper::GetEvent(), nullptr);
  EXPECT_FALSE(QuestHelper::HasReward());
  EXPECT_EQ(QuestHelper::GetRewardIndex(), -1);
  // The closed quest's anchor is the minimum date, and the window ends 2 * 24 + 19 = 67 hours
  // after it.
  EXPECT_EQ(QuestHelper::GetWeekendEndDate(), DateTime::MinValue().AddHours(67));
}

// The double overrides Collect alone, so its other answers come from the interface's own defaults.
TEST_F(QuestHelperTest, AnInstalledQuestAnswersUntilTheNextReset) {
  struct Counting : IWeekendQuestEvent {
    // The list belongs to the test and not to the double, because Install takes ownership of the
    // double and the calls are still read after the reset has dropped it.
    std::vector<std::pair<int, int>>* calls;
    explicit Counting(std::vector<std::pair<int, int>>* c) : calls(c) {}
    bool Collect(int blockNumber, int color) override {
      calls->emplace_back(blockNumber, color);
      return true;
    }
  };
  std::vector<std::pair<int, int>> calls;
  QuestHelper::Install(std::make_unique<Counting>(&calls));
  EXPECT_TRUE(QuestHelper::Collect(0, 4));
  EXPECT_FALSE(QuestHelper::HasReward());  // what the double leaves alone answers closed
  // Runs the reset hook that quest_helper.cpp registers, which puts the closed quest back.
  engine::Engine::Reset();
  EXPECT_FALSE(QuestHelper::Collect(5, -1));
  // Only the first call was recorded; the one after the reset never reached the double.
  EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{0, 4}}));
}

// Each row gives the three answers for one kind. Normal bubbles have no item id, lightning and
// rainbow share the red fallback tint, and the beam row passes colour 3 to show that its sprite
// and tint ignore it.
TEST_F(QuestHelperTest, CollectableBubblesMapToSpritesTintsAndItems) {
  struct Row {
    int blockNumber;
    int color;
    const char* sprite;
    engine::Color tint;
    const char* item;
  };
  auto rgb = [](int r, int g, int b) { return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1); };
  const Row rows[] = {
      {0, 0, "bbl_red", rgb(239, 2, 14), ""},          {0, 1, "bbl_green", rgb(81, 225, 53), ""},
      {0, 2, "bbl_blue", rgb(39, 86, 255), ""},        {0, 3, "bbl_orange", rgb(254, 152, 35), ""},
      {0, 4, "bbl_pink", rgb(250, 0, 172), ""},        {0, 5, "bbl_sky", rgb(0, 199, 214), ""},
      {5, -1, "icon_lightning", rgb(239, 2, 14), "lightning"},
      {7, -1, "icon_bomb", rgb(254, 152, 35), "fire"}, {8, -1, "icon_rainbow", rgb(239, 2, 14), "rainbow"},
      {12, 3, "icon_beam", rgb(0, 199, 214), "beam"},
  };
  LogCapture logs;
  for (const Row& row : rows) {
    EXPECT_EQ(QuestHelper::GetSpriteName(row.blockNumber, row.color), row.sprite) << row.sprite;
    EXPECT_EQ(QuestHelper::GetColor(row.blockNumber, row.color), row.tint) << row.sprite;
    EXPECT_EQ(QuestHelper::GetItemId(row.blockNumber), row.item) << row.sprite;
  }
  // Checked before the unknown kinds, since the list of messages at the end could not tell which
  // call had logged.
  EXPECT_EQ(logs.Count(LogType::Error), 0);

  EXPECT_EQ(QuestHelper::GetSpriteName(3, 0), "");
  // The bad colour falls back to red and the missing item to an empty id, both silently, so the
  // sprite lookup for kind 3 is the only source of an error below.
  EXPECT_EQ(QuestHelper::GetColor(0, 9), rgb(239, 2, 14));
  EXPECT_EQ(QuestHelper::GetItemId(0), "");
  EXPECT_EQ(logs.Messages(LogType::Error), std::vector<std::string>{"Quest spriteName 추가해주세요. blockNumber : 3"});
}

// Only the coin is drawn enlarged; the booster icons keep scale 1.
TEST_F(QuestHelperTest, RewardItemsMapToIconsAndScales) {
  const std::pair<const char*, const char*> icons[] = {{"coin", "img_coin_s"},
                                                        {"lightning", "icon_lightning"},
                                                        {"fire", "icon_bomb"},
                                                        {"rainbow", "icon_rainbow"},
                                                        {"beam", "icon_beam"}};
  for (const auto& [id, icon] : icons) EXPECT_EQ(QuestHelper::GetRewardSpriteName(id), icon) << id;
  LogCapture logs;
  // An id without an icon gives an empty name and one error that names the id.
  EXPECT_EQ(QuestHelper::GetRewardSpriteName("adfree"), "");
  EXPECT_EQ(logs.Messages(LogType::Error), std::vector<std::string>{"Quest RewardSpriteName 추가해주세요. id : adfree"});
  EXPECT_EQ(QuestHelper::GetRewardSpriteScale("coin"), engine::Vector3(1.3f, 1.3f, 1));
  EXPECT_EQ(QuestHelper::GetRewardSpriteScale("fire"), engine::Vector3(1, 1, 1));
}

// The first three rows have texts of their own. The rainbow row has none and checks both
// fallbacks.
TEST_F(QuestHelperTest, TheQuestTextsNameTheColourOrTheBooster) {
  struct Row {
    int blockNumber;
    int color;
    const char* quest;
    const char* warning;
  };
  const Row rows[] = {
      {0, 5, "Pop Sky Bubbles from\nany levels you clear\nand get a reward!",
       "Are you sure?\nIf you don't clear the level,\nYou will lose the\nSky Bubbles!"},
      {7, -1, "Use Bombs from\nany levels you clear\nand get a reward!",
       "Are you sure?\nIf you don't clear the level,\nYou will lose the Bombs!"},
      {12, -1, "Use Beam Shots from\nany levels you clear\nand get a reward!",
       "Are you sure?\nIf you don't clear the level,\nYou will lose the Beam Shots!"},
      {8, -1, "Pop Red Bubbles from\nany levels you clear\nand get a reward!",
       "Are you sure?\nIf you don't clear the level,\nYou will lose the\n+++ Bubbles!"},
  };
  LogCapture logs;
  for (const Row& row : rows) {
    EXPECT_EQ(QuestHelper::GetQuestDescription(row.blockNumber, row.color), row.quest) << row.blockNumber;
    EXPECT_EQ(QuestHelper::GetDescription(row.blockNumber, row.color), row.warning) << row.blockNumber;
  }
  // Both messages come from the rainbow row, one from each function in the order of the calls; the
  // other rows add nothing.
  EXPECT_EQ(logs.Messages(LogType::Error),
            (std::vector<std::string>{"Quest QuestDescription 추가해주세요", "Quest Description 추가해주세요"}));
}

}  // namespace
