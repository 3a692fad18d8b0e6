/*
 * Checks routines frame by frame, through a component that starts them and through ManualRoutine.
 * The small coroutines at the top write what they reach, often with the frame number, into a log
 * or counter; the tests advance frames with Step and compare the result. Frame 0 is the starting
 * call, so an entry ending in "@0" was made before any frame ran.
 */
#include "engine/routine.h"

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/test_support.h"
#include "engine/time.h"

namespace engine {
namespace {

using testing::EngineTest;
using Log_ = std::vector<std::string>;

class Host : public Component {};

Routine Steps(Log_* log, std::string name) {
  log->push_back(name + ":1@" + std::to_string(Time::frameCount()));
  co_await NextFrame{};
  log->push_back(name + ":2@" + std::to_string(Time::frameCount()));
  co_await NextFrame{};
  log->push_back(name + ":3@" + std::to_string(Time::frameCount()));
}

Routine Instant(Log_* log) {
  log->push_back("inner");
  co_return;
}

Routine Outer(Log_* log) {
  log->push_back("outer:before");
  co_await Instant(log);
  log->push_back("outer:after");
  co_await Steps(log, "nested");
  log->push_back("outer:end@" + std::to_string(Time::frameCount()));
}

Routine Timed(Log_* log, float seconds) {
  co_await WaitForSeconds{seconds};
  log->push_back("timed@" + std::to_string(Time::frameCount()));
}

Routine EndOfFrame(Log_* log) {
  co_await WaitForEndOfFrame{};
  log->push_back("eof@" + std::to_string(Time::frameCount()));
}

// The counter equals the number of steps taken: one for the start, then one per frame.
Routine Forever(int* counter) {
  for (;;) {
    ++*counter;
    co_await NextFrame{};
  }
}

Routine Waiter(Log_* log, RoutineHandle other) {
  co_await other;
  log->push_back("other done@" + std::to_string(Time::frameCount()));
}

Routine Throws(Log_* log) {
  log->push_back("before");
  co_await NextFrame{};
  throw std::runtime_error("boom");
}

class RoutineTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    host = GameObject::Create("Host")->AddComponent<Host>();
  }
  Host* host = nullptr;
  Log_ log;
};

TEST_F(RoutineTest, FirstStepRunsInsideTheStartingCallThenOncePerFrame) {
  host->StartRoutine(Steps(&log, "r"));
  EXPECT_EQ(log, (Log_{"r:1@0"}));
  // The routine ends in frame 2, so the third frame adds nothing.
  Step(3);
  EXPECT_EQ(log, (Log_{"r:1@0", "r:2@1", "r:3@2"}));
}

TEST_F(RoutineTest, NestedRoutineThatNeverSuspendsEndsWithinTheSameStep) {
  host->StartRoutine(Outer(&log));
  EXPECT_EQ(log, (Log_{"outer:before", "inner", "outer:after", "nested:1@0"}));
  // The nested routine's last step is in frame 2, and the outer one goes on within that same step.
  Step(2);
  EXPECT_EQ(log.back(), "outer:end@2");
}

TEST_F(RoutineTest, TimedWaitsResumeInTheFirstFrameAfterTheirTime) {
  host->StartRoutine(Timed(&log, 0));
  host->StartRoutine(Timed(&log, 0.05f));  // 3 frames at 60 fps
  EXPECT_TRUE(log.empty());                // WaitForSeconds(0) still waits a frame
  Step(1);
  EXPECT_EQ(log, (Log_{"timed@1"}));
  Step(2);
  EXPECT_EQ(log, (Log_{"timed@1", "timed@3"}));
}

TEST_F(RoutineTest, ScaledWaitsStopAtTimeScaleZeroRealtimeOnesGoOn) {
  // With scaled time standing still the deadline of the first routine is never reached, while 0.01
  // s of real time passes within the five frames.
  Time::SetTimeScale(0);
  host->StartRoutine(Timed(&log, 0.01f));
  struct Real {
    static Routine Run(Log_* l) {
      co_await WaitForSecondsRealtime{0.01f};
      l->push_back("real");
    }
  };
  host->StartRoutine(Real::Run(&log));
  Step(5);
  EXPECT_EQ(log, (Log_{"real"}));
}

TEST_F(RoutineTest, EndOfFrameResumesLaterInTheSameFrame) {
  // The wait begins in frame 0, outside any frame, so the first end-of-frame pass to find it is
  // that of frame 1.
  host->StartRoutine(EndOfFrame(&log));
  Step(1);
  EXPECT_EQ(log, (Log_{"eof@1"}));
}

TEST_F(RoutineTest, DeactivationDisableAndDestroyStopRoutines) {
  int a = 0, b = 0, c = 0;
  Host* h2 = GameObject::Create("H2")->AddComponent<Host>();
  Host* h3 = GameObject::Create("H3")->AddComponent<Host>();
  RoutineHandle ha = host->StartRoutine(Forever(&a));
  h2->StartRoutine(Forever(&b));
  h3->StartRoutine(Forever(&c));
  // One step at the start and two here bring each counter to 3.
  Step(2);
  host->gameObject()->SetActive(false);
  h2->SetEnabled(false);
  Object::Destroy(h3->gameObject());
  Step(3);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 3);
  EXPECT_EQ(c, 4);  // the frame it was destroyed in still ran it
  EXPECT_FALSE(ha.IsRunning());
  host->gameObject()->SetActive(true);
  Step(2);
  EXPECT_EQ(a, 3);  // nothing restarts by itself
}

TEST_F(RoutineTest, InactiveOrDisabledComponentsStartNothing) {
  int n = 0;
  host->SetEnabled(false);
  // The returned handle is empty, and `n` staying 0 shows that not even the first step ran.
  EXPECT_FALSE(host->StartRoutine(Forever(&n)));
  host->SetEnabled(true);
  host->gameObject()->SetActive(false);
  EXPECT_FALSE(host->StartRoutine(Forever(&n)));
  EXPECT_EQ(n, 0);
}

TEST_F(RoutineTest, StopByNameByHandleAndAll) {
  int a = 0, b = 0, c = 0;
  host->StartRoutine("CoPump", Forever(&a));
  RoutineHandle hb = host->StartRoutine(Forever(&b));
  host->StartRoutine(Forever(&c));
  host->StopRoutine("CoPump");
  host->StopRoutine(hb);
  Step(2);
  // Stopped routines keep the 1 from their starting call; the third one adds two frames to reach
  // 3.
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(c, 3);
  host->StopAllRoutines();
  EXPECT_EQ(host->RunningRoutineCount(), 0);
}

TEST_F(RoutineTest, AwaitingAHandleWaitsForThatRoutine) {
  RoutineHandle inner = host->StartRoutine(Steps(&log, "r"));
  // The awaited routine was started first and so is stepped first. The waiter finds it ended in
  // the same pass, hence frame 2 for both.
  host->StartRoutine(Waiter(&log, inner));
  Step(3);
  EXPECT_EQ(log, (Log_{"r:1@0", "r:2@1", "r:3@2", "other done@2"}));
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndEnds) {
  LogCapture logs;
  RoutineHandle h = host->StartRoutine(Throws(&log));
  // The exception is thrown in frame 1 and caught inside the coroutine, so it does not reach the
  // frame loop or this test.
  Step(2);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_TRUE(logs.Contains(LogType::Exception, "boom"));
}

TEST_F(RoutineTest, ARoutineMayDeactivateItsOwnObject) {
  struct Self {
    static Routine Run(GameObject* go, int* after) {
      co_await NextFrame{};
      // Stops this routine while it is running, so its frame has to survive until the next
      // co_await.
      go->SetActive(false);
      ++*after;  // runs on to the next wait, then stops
      co_await NextFrame{};
      ++*after;
    }
  };
  int after = 0;
  host->StartRoutine(Self::Run(host->gameObject(), &after));
  Step(3);
  EXPECT_EQ(after, 1);
}

TEST_F(EngineTest, ManualRoutinesStepByHandAndRunSyncIgnoresWaits) {
  Log_ log;
  ManualRoutine m(Steps(&log, "m"));
  // Construction runs nothing, unlike a start on a component.
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(m.Step());
  EXPECT_TRUE(m.Step());
  // The third step runs the last part and ends the routine, so it already returns false.
  EXPECT_FALSE(m.Step());
  EXPECT_TRUE(m.done());
  ManualRoutine::RunSync(Timed(&log, 100));
  // The 100 s wait is resumed at once, with no frame advanced.
  EXPECT_EQ(log.back(), "timed@0");
}

}  // namespace
}  // namespace engine
