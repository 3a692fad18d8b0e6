/*
 * The tests cover order and thread, the hold until a drain, and delivery of held work on
 * destruction. Each one declares what the deliveries write to before the thread, so it outlives
 * the worker that uses it.
 */
#include "sdk/callback_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sdk {
namespace {

struct Recorder {
  std::mutex mutex;
  std::vector<std::string> calls;
  std::vector<std::thread::id> threads;
  void Add(std::string call) {
    std::lock_guard lock(mutex);
    calls.push_back(std::move(call));
    threads.push_back(std::this_thread::get_id());
  }
};

TEST(CallbackThread, DeliversInOrderOnItsOwnThread) {
  Recorder r;
  CallbackThread thread;
  for (int i = 0; i < 5; ++i) thread.Post([&r, i] { r.Add(std::to_string(i)); });
  thread.Drain();
  // The list is read without its mutex because Drain returns only after the last delivery has
  // finished.
  EXPECT_EQ(r.calls, (std::vector<std::string>{"0", "1", "2", "3", "4"}));
  for (std::thread::id id : r.threads) EXPECT_NE(id, std::this_thread::get_id());
}

// Held deliveries wait for the drain, which also waits for what the deliveries post themselves.
TEST(CallbackThread, HeldDeliveriesWaitForTheDrain) {
  Recorder r;
  CallbackThread thread(true);
  thread.Post([&] {
    r.Add("first");
    thread.Post([&] { r.Add("posted by the first"); });
  });
  // The yield merely gives the worker a chance to run too early; the test passes whether or not it
  // takes it.
  std::this_thread::yield();
  {
    std::lock_guard lock(r.mutex);
    EXPECT_TRUE(r.calls.empty());
  }
  thread.Drain();
  EXPECT_EQ(r.calls, (std::vector<std::string>{"first", "posted by the first"}));
}

TEST(CallbackThread, WhatIsStillHeldIsDeliveredBeforeTheThreadStops) {
  std::atomic<int> delivered = 0;
  {
    CallbackThread thread(true);
    for (int i = 0; i < 3; ++i) thread.Post([&] { ++delivered; });
  }
  // Leaving the block ran the destructor, which releases all three deliveries and joins the worker
  // before the count is read.
  EXPECT_EQ(delivered, 3);
}

}  // namespace
}  // namespace sdk
