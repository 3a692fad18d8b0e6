/*
 * Covers the analytics logger's readiness gate and parameter naming, and the quest helper's tints
 * and refusals. The expected tints are written out as numbers, except for the red fallback, which
 * is checked by comparing two inputs that should both reach it.
 */
#include <gtest/gtest.h>

#include "engine/log.h"
#include "platform/platform.h"
#include "platform/platform_test_fixture.h"
#include "platform/standin/quest_helper.h"
#include "platform/standin/vantlog_helper.h"

namespace {

using engine::LogCapture;
using engine::LogType;

class StandInTest : public Hollyfen::testing::PlatformTest {};

TEST_F(StandInTest, AnalyticsEventsCarryPositionalParametersOnceTheServiceIsReady) {
  LogCapture logs;
  // Logged before the service is marked ready, so it must leave an error and no event.
  VantlogHelper::logEvent("Early", {"x"});
  Hollyfen::Platform::SetCheckAndFixedFirebase(true);
  // The empty second value still takes its place as param_2.
  VantlogHelper::logEvent("LoadCompleteTime", {"12", ""});
  EXPECT_EQ(VantlogHelper::Events(),
            (std::vector<VantlogHelper::Event>{{"LoadCompleteTime", {{"param_1", "12"}, {"param_2", ""}}}}));
  EXPECT_EQ(logs.Messages(LogType::Error),
            std::vector<std::string>{"VantlogHelper.logEvent Early : the analytics service is not ready, dropped"});
}

TEST_F(StandInTest, TheQuestTintsAreFixedAndNothingIsCollectedWithoutAQuest) {
  // Puts the four channels in a vector, alpha last, so that one comparison covers them all.
  auto rgb = [](engine::Color c) { return std::vector<float>{c.r, c.g, c.b, c.a}; };
  EXPECT_EQ(rgb(QuestHelper::GetColor(12, 3)), (std::vector<float>{0, 0.780f, 0.839f, 1}));
  EXPECT_EQ(rgb(QuestHelper::GetColor(7, 0)), (std::vector<float>{0.996f, 0.596f, 0.137f, 1}));
  EXPECT_EQ(rgb(QuestHelper::GetColor(0, 4)), (std::vector<float>{0.980f, 0, 0.675f, 1}));
  EXPECT_EQ(rgb(QuestHelper::GetColor(0, 9)), rgb(QuestHelper::GetColor(3, 0)));  // red
  EXPECT_FALSE(QuestHelper::Collect(0, 2));
  // A refused call is still recorded.
  EXPECT_EQ(QuestHelper::CollectCalls(), (std::vector<std::pair<int, int>>{{0, 2}}));
}

}  // namespace
