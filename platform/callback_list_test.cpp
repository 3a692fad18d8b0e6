/*
 * Checks that a callback list may be changed by a subscriber while it is being raised.
 */
#include "platform/callback_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Hollyfen {
namespace {

TEST(CallbackList, SubscribersMayJoinAndLeaveWhileItIsRaised) {
  CallbackList<int> list;
  std::vector<std::string> calls;
  // Captured by reference, because the id is not known until after the first subscriber has been
  // added.
  int second = 0;
  int late = 0;
  list.Add([&](int v) {
    calls.push_back("first " + std::to_string(v));
    list.Remove(second);  // leaves before its turn: skipped
    if (!late) late = list.Add([&](int w) { calls.push_back("late " + std::to_string(w)); });
  });
  second = list.Add([&](int v) { calls.push_back("second " + std::to_string(v)); });
  EXPECT_EQ(list.Add({}), 0);
  list.Invoke(1);
  list.Invoke(2);
  // "late" joins during Invoke(1) and is first called with 2; "second" is removed before its turn
  // and does not appear.
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "first 2", "late 2"}));
}

}  // namespace
}  // namespace Hollyfen
