/*
 * Tests the engine's main loop and the services around it: clocks, fixed updates, posts from other
 * threads, shutdown, named resources, dates and random numbers. Tests built on EngineTest drive
 * frames by calling Step, with a frame count and a delta where these matter, and then read the
 * result. The DateTime, WallClock and RandomSource tests need no engine fixture.
 */
#include "engine/engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "engine/date_time.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/test_support.h"
#include "engine/time.h"

namespace engine {
namespace {

using testing::EngineTest;

// Ten steps of 0.1 s make 1.0 s unscaled; at time scale 0.5 the scaled clock gets 0.05 s a step,
// 0.5 s in all.
TEST_F(EngineTest, ClocksAdvanceByTheStepDelta) {
  Time::SetTimeScale(0.5f);
  Step(10, 0.1f);
  EXPECT_EQ(Time::frameCount(), 10);
  EXPECT_NEAR(Time::timeAsDouble(), 0.5, 1e-6);
  EXPECT_NEAR(Time::unscaledTimeAsDouble(), 1.0, 1e-6);
  EXPECT_NEAR(Time::realtimeSinceStartupAsDouble(), 1.0, 1e-6);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
}

// The real-time clock keeps true time over a stall whose frame delta the loop has capped.
TEST_F(EngineTest, RealtimeFollowsTheInstalledClockThroughACappedStall) {
  Step(10, 0.1f);
  // The start value is arbitrary: what counts is the difference since the clock was installed, so
  // 500 to 500.1 adds 0.1 to the 1.0 already stepped.
  double now = 500;
  Engine::Get().SetRealtimeClock([&now] { return now; });
  bool waited = false;
  struct Self : Component {
    static Routine Wait(bool* done) {
      // Begun at real time 1.0, the wait is due at 3.0. At 1.1 it still sleeps and at 3.6 it is
      // over, although the unscaled clock has reached just 1.2.
      co_await WaitForSecondsRealtime{2};
      *done = true;
    }
  };
  GameObject::Create("W")->AddComponent<Self>()->StartRoutine(Self::Wait(&waited));
  now += 0.1;
  Step(1, 0.1f);
  EXPECT_NEAR(Time::realtimeSinceStartupAsDouble(), 1.1, 1e-6);  // carried on from the stepped value
  now += 2.5;  // a stall, stepped as one capped frame
  Step(1, 0.1f);
  EXPECT_NEAR(Time::realtimeSinceStartupAsDouble(), 3.6, 1e-6);
  EXPECT_NEAR(Time::unscaledTimeAsDouble(), 1.2, 1e-6);
  EXPECT_TRUE(waited);
  now -= 1;  // a clock that steps back never takes the time back
  Step(1, 0.1f);
  EXPECT_NEAR(Time::realtimeSinceStartupAsDouble(), 3.6, 1e-6);
}

class FixedCounter : public Component {
 public:
  void FixedUpdate() override { ++fixed; }
  int fixed = 0;
};

TEST_F(EngineTest, FixedUpdateRunsAtTheFixedDeltaForTheTimeThatPassed) {
  auto* c = GameObject::Create("F")->AddComponent<FixedCounter>();
  // Fifty calls in one second mean a fixed delta of 0.02 s. A frame of 1/60 s is shorter, so at
  // least ten of the 60 frames run no FixedUpdate.
  Step(60, 1.0f / 60);  // one second
  EXPECT_EQ(c->fixed, 50);
}

TEST_F(EngineTest, MainThreadQueueRunsPostsFromAnyThreadOnTheMainThread) {
  std::vector<std::thread::id> ran;
  std::mutex m;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 100; ++i)
        Engine::Get().PostToMainThread([&] {
          std::lock_guard lock(m);
          ran.push_back(std::this_thread::get_id());
        });
    });
  // Joining first makes sure that all 4 x 100 posts are queued before the Step that runs them. The
  // posts refer to locals of this test, so they must have run before it returns.
  for (auto& t : threads) t.join();
  Step();
  ASSERT_EQ(ran.size(), 400u);
  for (auto id : ran) EXPECT_EQ(id, std::this_thread::get_id());
}

Routine CoQuitMidFrame(int* after) {
  co_await NextFrame{};
  Engine::Get().Shutdown();
  ++*after;  // runs on to its next wait, then ends with the world
  co_await NextFrame{};
  ++*after;
}

Routine CoTick(int* ticks) {
  for (;;) {
    ++*ticks;
    co_await NextFrame{};
  }
}

// The quitting routine comes first, so the routines after it in the frame's pass die while it runs.
TEST_F(EngineTest, ShutdownFromInsideARoutineQuitsOnceAndEndsEveryRoutine) {
  std::vector<std::string> log;
  int after = 0, ticks = 0;
  GameObject::Create("Quitter")->AddComponent<testing::Recorder>(&log)->StartRoutine(CoQuitMidFrame(&after));
  for (const char* name : {"A", "B", "C"})
    GameObject::Create(name)->AddComponent<testing::Recorder>(&log)->StartRoutine(CoTick(&ticks));
  // StartRoutine runs each routine up to its first wait, so A, B and C have one tick each before
  // this line. Frame 1 resumes the quitter, which shuts the engine down; frames 2 and 3 then step
  // an engine with no objects.
  Step(3);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(ticks, 3);  // only the first steps: the others died before their turn in frame 1
  EXPECT_EQ(Engine::Get().routines().Count(), 0u);
  EXPECT_EQ(Engine::Get().objectCount(), 0u);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Quitter:OnApplicationQuit"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "C:OnDestroy"), 1);
}

TEST_F(EngineTest, TemplatesAndAssetsByName) {
  struct Settings {
    int voices = 4;
  };
  Resources::RegisterTemplate("bubble", [](GameObject& root) { GameObject::Create("sprite", &root); });
  Resources::AddAsset("HFPoolSetting", std::make_shared<Settings>());
  EXPECT_TRUE(Resources::HasTemplate("Bubble"));  // case does not matter
  GameObject* b = GameObject::Instantiate("BUBBLE");
  ASSERT_NE(b, nullptr);
  EXPECT_NE(b->FindChild("sprite"), nullptr);
  ASSERT_NE(Resources::Load<Settings>("HFPoolSetting"), nullptr);
  EXPECT_EQ(Resources::Load<Settings>("HFPoolSetting")->voices, 4);
  EXPECT_EQ(Resources::Load<int>("HFPoolSetting"), nullptr);  // another type
  EXPECT_EQ(Resources::Load<Settings>("Missing"), nullptr);
  LogCapture logs;
  EXPECT_EQ(GameObject::Instantiate("Missing"), nullptr);
  EXPECT_EQ(logs.Count(LogType::Error), 1);
}

TEST_F(EngineTest, ResourceFilesStayInsideTheResourceFolders) {
  EXPECT_FALSE(Resources::PathOf("../CMakeLists.txt"));
  EXPECT_FALSE(Resources::PathOf("/etc/passwd"));
}

TEST(DateTime, CalendarFieldsTicksAndDayOfWeek) {
  DateTime d(2026, 12, 27, 11, 50, 37, 250);
  EXPECT_EQ(d.Year(), 2026);
  EXPECT_EQ(d.Month(), 12);
  EXPECT_EQ(d.Day(), 27);
  EXPECT_EQ(d.Hour(), 11);
  EXPECT_EQ(d.Minute(), 50);
  EXPECT_EQ(d.Second(), 37);
  EXPECT_EQ(d.Millisecond(), 250);
  EXPECT_EQ(d.DayOfWeek(), DayOfWeek::Sunday);
  EXPECT_EQ(DateTime(2000, 2, 29).DayOfWeek(), DayOfWeek::Tuesday);
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
  // February has no day 31, so the day is cut to the month's last, 29 in the leap year 2024.
  EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1).Day(), 29);
  EXPECT_EQ((DateTime(2027, 1, 1) - DateTime(2026, 12, 31, 12)).TotalHours(), 12.0);
  TimeSpan s(1, 2, 3, 4);
  EXPECT_EQ(s.Days(), 1);
  EXPECT_EQ(s.Hours(), 2);
  EXPECT_EQ(s.Minutes(), 3);
  EXPECT_EQ(s.Seconds(), 4);
}

TEST(DateTime, FormatsAndStrictParses) {
  DateTime d(2026, 3, 7, 9, 5, 2, 45);
  EXPECT_EQ(d.ToString(), "2026/03/07 09:05:02");
  EXPECT_EQ(d.ToString("yyyy-MM-dd HH:mm:ss.fff"), "2026-03-07 09:05:02.045");
  EXPECT_EQ(d.ToString("yyyy/MM/dd 00:00:00"), "2026/03/07 00:00:00");
  EXPECT_EQ(d.ToString("yyyy-MM-dd HH:mm:ss 'GMT'"), "2026-03-07 09:05:02 GMT");
  auto p = DateTime::ParseExact("2026/03/07 09:05:02", "yyyy/MM/dd HH:mm:ss");
  ASSERT_TRUE(p);
  EXPECT_EQ(*p, DateTime(2026, 3, 7, 9, 5, 2));
  // Besides the empty and foreign texts, these lack the time, have month 13, name February 30,
  // carry a trailing character or give the month one digit where MM wants two.
  for (const char* bad : {"NONE", "", "2026/03/07", "2026/13/07 09:05:02", "2026/02/30 00:00:00",
                          "2026/03/07 09:05:02x", "2026/3/07 09:05:02"})
    EXPECT_FALSE(DateTime::ParseExact(bad, "yyyy/MM/dd HH:mm:ss")) << bad;
  EXPECT_TRUE(DateTime::TryParse("2026-03-07 09:05:02.045"));
}

TEST(WallClock, TestsFixAndMoveIt) {
  WallClock::SetFixedUtcOffset(TimeSpan(9, 0, 0));
  WallClock::SetUtcNow(DateTime(2026, 12, 31, 20, 0, 0));
  // 20:00 UTC plus nine hours is 05:00 on the next day, here in the next year.
  EXPECT_EQ(DateTime::Now().ToString(), "2027/01/01 05:00:00");
  WallClock::Advance(TimeSpan(1, 0, 0));
  EXPECT_EQ(DateTime::UtcNow().ToString(), "2026/12/31 21:00:00");
  EXPECT_EQ(DateTime::Now().ToUniversalTime(), DateTime::UtcNow());
  // The wall clock is static, so a fixed time left in place would carry over into later tests of
  // the same process.
  WallClock::UseSystemClock();
  EXPECT_FALSE(WallClock::IsFixed());
}

TEST(RandomSource, SeededAndScripted) {
  Random::InitState(7);
  int a = Random::Range(0, 100);
  Random::InitState(7);
  EXPECT_EQ(Random::Range(0, 100), a);
  EXPECT_EQ(Random::Range(5, 5), 5);
  Random::SetSource([] { return 3u; });
  // The scripted 3 yields 1 for a width of 2, as the remainder 3 % 2 does; the upper bound is not
  // part of the range.
  EXPECT_EQ(Random::Range(0, 2), 1);
  Random::SetSource(nullptr);
  std::string g = Random::NewGuid();
  EXPECT_EQ(g.size(), 36u);
  // With groups of 8-4-4-4-12 digits and dashes between them, index 14 opens the third group, the
  // version digit; 4 marks a random GUID.
  EXPECT_EQ(g[14], '4');
}

}  // namespace
}  // namespace engine
