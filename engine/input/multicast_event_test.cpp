#include "engine/input/multicast_event.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

struct Listener {
  std::string* log;
  std::string name;
  void On(int v) { *log += name + std::to_string(v) + " "; }
  void Other(int v) { *log += name + "other" + std::to_string(v) + " "; }
};

TEST(MulticastEventTest, IdentityIsObjectAndMethod) {
  std::string log;
  Listener a{&log, "a"}, b{&log, "b"};
  MulticastEvent<int> e;
  e.Add<&Listener::On>(&a);
  e.Add<&Listener::On>(&a);
  e.Add<&Listener::Other>(&a);  // another method of the same object is another handler
  e.Add<&Listener::On>(&b);
  e.Invoke(1);
  e.Remove<&Listener::On>(&a);
  e.Invoke(2);
  EXPECT_EQ(log, "a1 aother1 b1 aother2 b2 ");
  EXPECT_EQ(e.count(), 2);
}

TEST(MulticastEventTest, ChangesDuringACallApplyAsExpected) {
  std::string log;
  MulticastEvent<> e;
  MulticastEvent<>::Token second = 0;
  e.AddListener([&] {
    log += "first ";
    e.RemoveListener(second);                  // removed before its turn: not called
    e.AddListener([&] { log += "late "; });    // added during the call: from the next call on
  });
  second = e.AddListener([&] { log += "second "; });
  e.Invoke();
  e.Invoke();
  EXPECT_EQ(log, "first first late ");
}

}  // namespace
}  // namespace engine
