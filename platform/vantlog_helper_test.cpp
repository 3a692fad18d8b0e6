/*
 * Runs the logger in an engine stepped by hand and checks what reaches the analytics service, the
 * log and PlayerPrefs. The fixture marks the service ready and starts a logger; each test then
 * moves game time with Seconds, pauses with Pause or starts a new run with NextRun, and reads the
 * events back through Sent. Expected times are exact texts, so they depend on the frame length and
 * on the order of the steps.
 */
#include "platform/vantlog_helper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "platform/debugger.h"
#include "platform/platform.h"
#include "platform/platform_test_fixture.h"
#include "platform/profile.h"
#include "platform/vantlog_light.h"
#include "sdk/analytics_service.h"

namespace {

using engine::LogCapture;
using engine::LogType;
using engine::PlayerPrefs;
using Hollyfen::Profile;

// Every event sent, as "name:v1|v2|..." with the parameter names checked on the way.
std::vector<std::string> Sent() {
  std::vector<std::string> out;
  for (const auto& e : sdk::AnalyticsService::Current().Events()) {
    // No values and one empty value both read as "name:", so this form can't tell them apart.
    std::string line = e.name + ":";
    for (size_t i = 0; i < e.parameters.size(); ++i) {
      EXPECT_EQ(e.parameters[i].name, "param_" + std::to_string(i + 1));
      // std::get throws if a parameter is not held as a string, so a value sent as a number fails
      // the test.
      line += (i ? "|" : "") + std::get<std::string>(e.parameters[i].value);
    }
    out.push_back(line);
  }
  return out;
}

// A quarter second a frame, so every game time is exact.
class VantlogHelperTest : public Hollyfen::testing::PlatformTest {
 protected:
  // Quarters add up exactly in binary; a step of 0.1 would let rounding errors into the expected
  // texts.
  static constexpr float kFrame = 0.25f;

  void SetUp() override {
    PlatformTest::SetUp();
    // Without this, logEvent returns at its first check and Sent stays empty.
    Hollyfen::Platform::SetCheckAndFixedFirebase(true);
    StartLogger();
  }
  // The logger on its object, started in one frame (game time 0.25).
  void StartLogger() {
    logger = engine::GameObject::Create("Analytics")->AddComponent<VantlogHelper>();
    Seconds(kFrame);
  }
  // The cast cuts off part frames: 0.3 seconds is 1.2 frames and steps only one, so pass multiples
  // of 0.25.
  void Seconds(float seconds) { Step(static_cast<int>(seconds / kFrame), kFrame); }
  void Pause(bool paused) { engine::Engine::Get().SetApplicationPaused(paused); }

  VantlogHelper* logger = nullptr;
};

TEST_F(VantlogHelperTest, ValuesBecomePositionalTextsAndNothingIsSentBeforeTheServiceIsReady) {
  // The null and the empty string both come out as empty text, at the two ends of the line. 0.1f
  // has no exact binary form, so it shows that floats are written in their shortest form.
  VantlogHelper::logEvent("Mixed", {nullptr, 5, 2.5f, 0.1f, true, "x", std::string()});
  VantlogHelper::logEvent("Empty", {});
  EXPECT_EQ(Sent(), (std::vector<std::string>{"Mixed:|5|2.5|0.1|True|x|", "Empty:"}));

  // The two events above would otherwise still be listed when Sent is expected to be empty.
  sdk::AnalyticsService::Current().ClearEvents();
  Hollyfen::Platform::SetCheckAndFixedFirebase(false);
  LogCapture logs;
  VantlogHelper::logEvent("RewardAds", {"ClearPopup", "Show"});
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(logs.Messages(LogType::Error), std::vector<std::string>{"Can not use Firebasere at LogEventToFirebase..."});
}

TEST_F(VantlogHelperTest, AStageIsTimedFromItsStartAndReportedOnceAtItsEnd) {
  Hollyfen::Debugger::SetEnableLocalLog(true);
  LogCapture logs;
  VantlogHelper::startStageEvent("Level_1");
  EXPECT_EQ(VantlogHelper::StageName(), "Level_1");
  EXPECT_EQ(Profile::LastStageName(), "Level_1");
  // The name must be stored as soon as the stage starts, because a later run may need it to report
  // an interrupted stage.
  EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
  Seconds(2);
  VantlogHelper::endStageEvent(true, 3);
  EXPECT_EQ(VantlogHelper::StageName(), "");
  VantlogHelper::startStageEvent("Level_2");
  Seconds(0.5f);
  VantlogHelper::endStageEvent(false, 3);  // not a clear: no stars
  // Level_1 runs from 0.25 to 2.25, giving 2; Level_2 from 2.25 to 2.75, giving 0.5. The 3 stars
  // passed for the failed stage turn into -1.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"clearinfo:1|2|Level_1|3", "clearinfo:0|0.5|Level_2|-1"}));
  EXPECT_EQ(logs.Messages(LogType::Log), (std::vector<std::string>{
                                             "VantlogHelper.startStageEvent: Level_1 T:0.25",
                                             "VantlogHelper.endStageEvent : Level_1 T:2.25(2)",
                                             "VantlogHelper.startStageEvent: Level_2 T:2.25",
                                             "VantlogHelper.endStageEvent : Level_2 T:2.75(0.5)",
                                         }));
}

TEST_F(VantlogHelperTest, MisusedStageCallsOnlyAssertAndTheSecondStartReplacesTheFirst) {
  LogCapture logs;
  // Raises the first of the two assertions and returns before anything is sent.
  VantlogHelper::endStageEvent(true, 3);  // nothing started
  EXPECT_TRUE(Sent().empty());
  VantlogHelper::startStageEvent("Level_1");
  Seconds(1);
  VantlogHelper::startStageEvent("Level_2");
  Seconds(1.5f);
  VantlogHelper::endStageEvent(true, 2);
  // 1.5 counts from the second start; 2.5 would mean the first start time had survived.
  EXPECT_EQ(Sent(), std::vector<std::string>{"clearinfo:1|1.5|Level_2|2"});
  // Assertions are logged as exceptions, with the prefix in front and the spaces of the message
  // turned into underscores. More text follows the line break, hence the comparison by beginning.
  const std::vector<std::string> asserts = logs.Messages(LogType::Exception);
  ASSERT_EQ(asserts.size(), 2u);
  EXPECT_TRUE(asserts[0].starts_with("[ASSERT]_First,_call_startStageEvent_\n")) << asserts[0];
  EXPECT_TRUE(asserts[1].starts_with("[ASSERT]_stageEvent_can_only_one_at_a_time!_:_Level_1:Level_2\n")) << asserts[1];
}

TEST_F(VantlogHelperTest, AStageInterruptedByAPauseIsReportedOnceWhetherTheAppComesBackOrNot) {
  // Paused and resumed: one report, the time before the pause included, the stored time gone.
  VantlogHelper::startStageEvent("Level_1");
  Seconds(1);
  Pause(true);
  // The pause stores the time so far, 1 second, while the stage itself stays open.
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(VantlogHelper::kInterruptedStageKey), 1);
  Pause(false);
  Seconds(2);
  VantlogHelper::endStageEvent(true, 3);
  // 1 second before the pause and 2 after it; no frame is stepped in between.
  EXPECT_EQ(Sent(), std::vector<std::string>{"clearinfo:1|3|Level_1|3"});
  EXPECT_FALSE(PlayerPrefs::HasKey(VantlogHelper::kInterruptedStageKey));

  // Paused and killed: the next run's first stage start reports it, then times its own stage.
  VantlogHelper::startStageEvent("Level_2");
  Seconds(1.5f);
  Pause(true);
  NextRun(false);
  // The new run needs the ready flag and a logger of its own again.
  Hollyfen::Platform::SetCheckAndFixedFirebase(true);
  StartLogger();
  VantlogHelper::startStageEvent("Level_3");
  // The event list starts empty in the new run, so the Level_1 report is gone. Level_2 comes from
  // the profile, read before Level_3 replaces it.
  EXPECT_EQ(Sent(), std::vector<std::string>{"clearinfo:-1|1.5|Level_2|-1"});
  EXPECT_FALSE(PlayerPrefs::HasKey(VantlogHelper::kInterruptedStageKey));
  EXPECT_EQ(VantlogHelper::StageName(), "Level_3");
  Seconds(1);
  VantlogHelper::endStageEvent(false, -1);
  EXPECT_EQ(Sent().back(), "clearinfo:0|1|Level_3|-1");
}

TEST_F(VantlogHelperTest, EachPauseCountsASessionAndItsTimeSinceTheLastResumeOnItsUtcDay) {
  struct Counters {
    int accumCount, dailyCount;
    float accumTime, dailyTime;
    bool operator==(const Counters&) const = default;
  };
  // Reads the stored keys directly, so the comparison shows what the pause wrote and not what a
  // Profile getter works out.
  auto counters = [] {
    return Counters{PlayerPrefs::GetInt("AccumSessionCount"), PlayerPrefs::GetInt("DailySessionCount"),
                    PlayerPrefs::GetFloat("AccumSessionTime"), PlayerPrefs::GetFloat("DailySessionTime")};
  };
  Seconds(2);
  Pause(true);
  EXPECT_EQ(counters(), (Counters{1, 1, 2, 2}));
  // EndSession saves as its last step, so nothing is left to lose if the app is killed while
  // paused.
  EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
  Seconds(10);  // time away from the game counts for nothing
  Pause(false);
  Seconds(3);
  Pause(true);
  // The second session adds 3 to the earlier 2; the 10 seconds away are missing because the resume
  // restarted the clock.
  EXPECT_EQ(counters(), (Counters{2, 2, 5, 5}));
  // The next UTC day starts its own count and time; the totals go on.
  Pause(false);
  // Moves the calendar but not the game time, so the session after it is still just 1 second long.
  engine::WallClock::Advance(engine::TimeSpan::FromDays(1));
  Seconds(1);
  Pause(true);
  // The daily pair restarts at 1 and 1, while the totals go on to 3 sessions and 6 seconds.
  EXPECT_EQ(counters(), (Counters{3, 1, 6, 1}));
  EXPECT_EQ(PlayerPrefs::GetString("DailySessionDate"), "2024-03-06");
  EXPECT_EQ(PlayerPrefs::GetString("DailySessionCountDate"), "2024-03-06");
}

// Closing the window is the desktop's way out; it ends the session as a phone's last pause would, and
// a quit that follows a pause counts nothing twice.
TEST_F(VantlogHelperTest, AQuitWithoutAPauseEndsTheSessionAndKeepsTheTimedStage) {
  VantlogHelper::startStageEvent("Level_4");
  Seconds(2);
  // No pause came first, so the quit itself must book the session and store the 2 seconds of
  // Level_4.
  NextRun(true);
  EXPECT_EQ(PlayerPrefs::GetInt("AccumSessionCount"), 1);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(VantlogHelper::kInterruptedStageKey), 2);

  StartLogger();
  Seconds(1);
  // The pause books the second session; the quit after it finds the paused flag set and adds
  // nothing, so the count stays at 2.
  Pause(true);
  NextRun(true);
  EXPECT_EQ(PlayerPrefs::GetInt("AccumSessionCount"), 2);
}

TEST_F(VantlogHelperTest, InsideTheEUNothingIsSentUntilThePlayerAgrees) {
  SetRegion("FR");
  // The logger already woke in SetUp, before the region changed; waking it again makes
  // ApplyConsent read the closed gate.
  logger->Awake();  // as it wakes in the EU
  VantlogHelper::logEvent("BootTime", {"0.3", ""});
  EXPECT_TRUE(Sent().empty());
  Hollyfen::Platform::SetIsGDPRAgreed(true);
  VantlogHelper::logEvent("BootTime", {"0.4", ""});
  // The "0.3" event doesn't turn up after consent: events refused earlier are dropped, not queued.
  EXPECT_EQ(Sent(), std::vector<std::string>{"BootTime:0.4|"});
  Hollyfen::Platform::SetIsGDPRAgreed(false);
  VantlogHelper::logEvent("BootTime", {"0.5", ""});
  // Withdrawing consent stops new events but leaves the one already recorded, so the count stays
  // at 1.
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(VantlogHelperTest, TheLightLoggerWritesOneInformationLineAndSendsNothing) {
  LogCapture logs;
  VantlogLight::logEvent("LoadCompleteTime", {0.5f, nullptr, "OUT"});
  // The null value keeps its number and leaves its text empty, so OUT is still v3.
  EXPECT_EQ(logs.Messages(LogType::Log),
            std::vector<std::string>{"VantlogLight.logEvent:LoadCompleteTime v1:0.5 v2: v3:OUT"});
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
