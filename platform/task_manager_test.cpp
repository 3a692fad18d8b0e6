/*
 * Drives TaskManager and TaskRunner through simulated frames and checks when work runs, on which
 * thread, and how many runner objects exist. Step moves the engine forward, so anything seen
 * before the first Step ran inside the call itself. Counters and logs are locals that routines
 * reach by pointer or reference. The cases cover delayed actions, the runner's lifetime, managed
 * routines and the main-thread queue.
 */
#include "platform/task_manager.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/test_support.h"
#include "engine/time.h"
#include "platform/task_runner.h"
#include "sdk/device.h"

namespace Hollyfen {
namespace {

using engine::LogCapture;
using engine::LogType;
using engine::Routine;

class TaskManagerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    sdk::Device::SetRegionCode(std::string());  // outside the EU whatever the machine's locale
  }
  int RunnerObjects() {
    int n = 0;
    // The comparison adds 1 for a matching name and 0 otherwise; a result of 2 would mean the
    // runner had been built twice.
    engine::Engine::Get().ForEachObject([&](engine::GameObject* go) { n += go->name() == "TaskRunner"; });
    return n;
  }
};

// Frame in which each delayed action ran; -1 when it never ran. Calls happen before frame 1.
TEST_F(TaskManagerTest, DelayedActionsRunInTheirFrame) {
  // `start` hands the action to the call under test, and `frame` is the frame count expected when
  // it runs, with 0 meaning inside the call.
  struct Row {
    const char* what;
    std::function<void(std::function<void()>)> start;
    int frame;
  };
  const Row rows[] = {
      {"next frame 0", [](auto act) { TaskManager::DoNextFrame(act, 0); }, 0},
      {"next frame -3", [](auto act) { TaskManager::DoNextFrame(act, -3); }, 0},
      {"next frame 1", [](auto act) { TaskManager::DoNextFrame(act, 1); }, 1},
      {"next frame 2", [](auto act) { TaskManager::DoNextFrame(act, 2); }, 2},
      {"seconds 0", [](auto act) { TaskManager::DoSecondsAfter(act, 0); }, 1},
      {"seconds 1", [](auto act) { TaskManager::DoSecondsAfter(act, 1.0f); }, 60},
  };
  std::vector<int> ran(std::size(rows), -1);
  // The index is captured by value because most of these actions run frames later, when the loop
  // variable is gone.
  for (size_t i = 0; i < std::size(rows); ++i)
    rows[i].start([&ran, i] {
      EXPECT_EQ(ran[i], -1) << "ran twice";
      ran[i] = engine::Time::frameCount();
    });
  // At the default step one second is over in frame 60; the 30 frames beyond that would expose a
  // late or repeated run.
  Step(90);
  for (size_t i = 0; i < std::size(rows); ++i) EXPECT_EQ(ran[i], rows[i].frame) << rows[i].what;
}

// Counts one step per frame and never finishes, so the counter shows how long the runner kept it
// going. The counter must outlive the routine, which writes through the pointer at each step.
Routine Forever(int* steps) {
  for (;;) {
    ++*steps;
    co_await engine::NextFrame{};
  }
}

TEST_F(TaskManagerTest, TheRunnerObjectIsMadeOnceKeptAliveAndReused) {
  int a = 0, b = 0;
  EXPECT_TRUE(TaskManager::StartRoutine(Forever(&a)));
  EXPECT_TRUE(TaskManager::StartRoutine(Forever(&b)));
  EXPECT_EQ(RunnerObjects(), 1);
  engine::GameObject* runner = TaskRunner::Instance().gameObject();
  ASSERT_NE(runner, nullptr);
  EXPECT_TRUE(runner->keepAlive());
  EXPECT_EQ(a, 1);  // the first step ran inside the call
  Step(3);
  // One step inside the call plus three frames.
  EXPECT_EQ(a, 4);
  EXPECT_EQ(b, 4);
}

TEST_F(TaskManagerTest, AnExistingRunnerObjectIsAdoptedEvenWhenInactive) {
  engine::GameObject* existing = engine::GameObject::Create("TaskRunner");
  // A lookup limited to active objects would miss this one and create a second runner object.
  existing->SetActive(false);
  TaskRunner& r = TaskRunner::Instance();
  EXPECT_EQ(r.gameObject(), existing);
  int steps = 0;
  EXPECT_TRUE(r.Run(Forever(&steps)));  // Run activates the runner
  EXPECT_TRUE(existing->activeSelf());
  EXPECT_EQ(RunnerObjects(), 1);
}

TEST_F(TaskManagerTest, ADisabledOrMissingRunnerStartsNothing) {
  TaskRunner::Instance().runner()->SetEnabled(false);
  int steps = 0;
  EXPECT_FALSE(TaskManager::StartRoutine(Forever(&steps)));
  bool ran = false;
  // With a count of 0 the action would run inside this call if the routine started at all, so
  // `ran` staying false shows that it did not.
  EXPECT_FALSE(TaskManager::DoNextFrame([&] { ran = true; }, 0));
  TaskRunner::Instance().RunManaged(Forever(&steps));
  Step(3);
  EXPECT_EQ(steps, 0);
  EXPECT_FALSE(ran);

  // Only the component goes: the TaskRunner instance stays in its slot, so Instance() returns it
  // as it is and does not build a replacement.
  engine::Object::DestroyImmediate(TaskRunner::Instance().runner());
  EXPECT_FALSE(TaskManager::StartRoutine(Forever(&steps)));
  LogCapture logs;
  bool queued = false;
  // The instance's own method needs the component, unlike the static TaskManager call, which posts
  // straight to the queue.
  TaskRunner::Instance().ExecuteOnMainThread([&] { queued = true; });
  Step();
  EXPECT_FALSE(queued);
  EXPECT_EQ(logs.Count(LogType::Exception), 1);  // the assertion, not a crash
}

TEST_F(TaskManagerTest, DestroyStopsTheRunnerAndTheNextUseBuildsANewOne) {
  int steps = 0;
  TaskManager::StartRoutine(Forever(&steps));
  TaskRunner::Destroy();
  Step(2);
  // The single step is the one made inside StartRoutine; the two frames after Destroy add none.
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(RunnerObjects(), 0);
  TaskManager::StartRoutine(Forever(&steps));
  EXPECT_EQ(RunnerObjects(), 1);
}

// A nested routine with a wait in its middle, so that a pause can fall while the outer routine is
// waiting on it.
Routine Inner(std::vector<std::string>* log) {
  log->push_back("inner 1");
  co_await engine::NextFrame{};
  log->push_back("inner 2");
}

Routine Managed(std::vector<std::string>* log) {
  log->push_back("outer 1");
  co_await engine::NextFrame{};
  co_await Inner(log);
  log->push_back("outer 2");
  co_await engine::NextFrame{};
  log->push_back("outer 3");
}

// Fixed steps are 0.02 s; at 0.02 s a frame there is exactly one per frame.
TEST_F(TaskManagerTest, ManagedRoutinesStepOncePerFixedStepAndKeepTheirPlaceWhilePaused) {
  std::vector<std::string> log;
  TaskRunner& r = TaskRunner::Instance();
  r.RunManaged(Managed(&log));
  EXPECT_TRUE(log.empty());  // managed routines start on the next fixed step
  // The first fixed step logs "outer 1"; the second passes the wait and enters Inner at once,
  // which logs "inner 1".
  Step(2, 0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"outer 1", "inner 1"}));
  r.PauseManaged();
  Step(10, 0.02f);
  EXPECT_EQ(log.size(), 2u);
  r.ResumeManaged();
  // The routine goes on after Inner's wait: "outer 1" and "inner 1" are not logged again.
  Step(3, 0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"outer 1", "inner 1", "inner 2", "outer 2", "outer 3"}));
  EXPECT_EQ(r.runner()->ManagedCount(), 0);
}

TEST_F(TaskManagerTest, RunSyncIgnoresWaitsAndStopLeavesManagedRoutines) {
  std::vector<std::string> log;
  // No Step follows, yet all five lines are there: the three frame waits on the way are passed
  // over.
  TaskRunner::RunSync(Managed(&log));
  EXPECT_EQ(log, (std::vector<std::string>{"outer 1", "inner 1", "inner 2", "outer 2", "outer 3"}));

  int plain = 0;
  std::vector<std::string> managed;
  TaskRunner& r = TaskRunner::Instance();
  r.Run(Forever(&plain));
  r.RunManaged(Managed(&managed));
  // Stop comes after the plain routine's first step and before the managed routine's first, so the
  // plain count stays at 1 while the managed one still logs its five lines.
  r.Stop();
  Step(5, 0.02f);
  EXPECT_EQ(plain, 1);
  EXPECT_EQ(managed.size(), 5u);
}

TEST_F(TaskManagerTest, ActionsFromFourThreadsAllRunOnTheMainThread) {
  TaskRunner::Instance();  // the runner exists before other threads post
  std::mutex m;
  std::vector<std::thread::id> ran;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 250; ++i)
        TaskManager::ExecuteOnMainThread([&] {
          // If every action runs on the main thread the lock is never contended; it keeps the
          // vector intact should one run elsewhere, so that the id count below can report it.
          std::lock_guard lock(m);
          ran.push_back(std::this_thread::get_id());
        });
    });
  for (auto& t : threads) t.join();
  // All posts are complete after the joins, but nothing runs until a frame drains the queue.
  EXPECT_TRUE(ran.empty());
  Step();
  // Four threads with 250 posts each, all drained in a single frame.
  ASSERT_EQ(ran.size(), 1000u);
  EXPECT_EQ(std::count(ran.begin(), ran.end(), std::this_thread::get_id()), 1000);
}

// The queue is the engine's: a worker may post before the runner exists, or while it is disabled,
// and the runner is never built on the worker's thread.
TEST_F(TaskManagerTest, AWorkerPostsBeforeTheRunnerExistsAndTheActionRunsOnTheMainThread) {
  std::vector<std::thread::id> ran;
  auto post = [&] {
    std::thread worker([&] { TaskManager::ExecuteOnMainThread([&] { ran.push_back(std::this_thread::get_id()); }); });
    // Joining here means the action is already queued when the next Step begins.
    worker.join();
  };
  post();
  EXPECT_EQ(RunnerObjects(), 0);
  Step();
  // The second round has a runner that exists but is disabled; its action must run all the same.
  TaskRunner::Instance().runner()->SetEnabled(false);
  post();
  Step();
  EXPECT_EQ(ran, (std::vector<std::thread::id>{std::this_thread::get_id(), std::this_thread::get_id()}));
}

TEST_F(TaskManagerTest, TheDrainRunsChainedActionsAndSkipsANullOneWithAWarning) {
  LogCapture logs;
  std::vector<int> order;
  TaskManager::ExecuteOnMainThread([&] {
    order.push_back(1);
    // Posted during the drain, so it goes behind the null entry and the action that pushes 2, yet
    // still runs in the same Step.
    TaskManager::ExecuteOnMainThread([&] { order.push_back(3); });
  });
  TaskManager::ExecuteOnMainThread(nullptr);
  TaskManager::ExecuteOnMainThread([&] { order.push_back(2); });
  Step();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(logs.Messages(LogType::Warning),
            std::vector<std::string>{"RunnerTask: the main-thread queue held a null action"});
}

TEST_F(TaskManagerTest, AFreshWorldGetsAFreshRunner) {
  int steps = 0;
  TaskManager::StartRoutine(Forever(&steps));
  // The reset hook empties the instance slot; a kept instance would still refer to the old world's
  // object.
  engine::Engine::Reset();
  EXPECT_EQ(RunnerObjects(), 0);
  EXPECT_TRUE(TaskManager::StartRoutine(Forever(&steps)));
  EXPECT_EQ(RunnerObjects(), 1);
}

}  // namespace
}  // namespace Hollyfen
