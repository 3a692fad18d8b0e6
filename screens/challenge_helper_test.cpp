#include "screens/challenge_helper.h"

#include <gtest/gtest.h>

#include "engine/date_time.h"
#include "engine/test_support.h"

namespace {

using engine::DateTime;

class ChallengeHelperTest : public engine::testing::EngineTest {};

// Until the live events are installed the challenge is not running: the map shows no challenge and the
// screens find no levels.
TEST_F(ChallengeHelperTest, WithNothingInstalledTheChallengeIsClosed) {
  ChallengeHelper::Init();
  EXPECT_FALSE(ChallengeHelper::IsShowWeekdaysQuest());
  EXPECT_FALSE(ChallengeHelper::GetIsShowWeekdaysQuest());
  EXPECT_FALSE(ChallengeHelper::IsNewWeekdaysQuest());
  EXPECT_TRUE(ChallengeHelper::GetWeekdaysLevels().empty());
  EXPECT_EQ(ChallengeHelper::GetLevel(0), nullptr);
  EXPECT_EQ(ChallengeHelper::GetLevelIndices(), "");
  ChallengeHelper::WeekdaysQuestFail();
  EXPECT_EQ(ChallengeHelper::GetWeekdaysQuestFailCount(), 0);
}

TEST_F(ChallengeHelperTest, TheWindowRunsFromTuesdaySixToTheNextSaturday) {
  const DateTime saturday(2024, 11, 9);
  EXPECT_EQ(ChallengeHelper::GetWeekdaysStartDate(saturday).ToString(), "2024/11/12 06:00:00");
  EXPECT_EQ(ChallengeHelper::GetWeekdaysEndDate(saturday).ToString(), "2024/11/16 00:00:00");
}

}  // namespace
