/*
 * Holds one process-wide reachability value in an atomic, so threads can set and read it without a
 * lock, and restores the default on an engine reset.
 */
#include "sdk/reachability.h"

#include <atomic>

#include "engine/engine.h"

namespace sdk {
namespace {

constexpr NetworkReachability kDefault = NetworkReachability::ReachableViaLocalAreaNetwork;

std::atomic<NetworkReachability>& State() {
  static std::atomic<NetworkReachability> current{kDefault};
  return current;
}

// Registers the hook during static initialization; the comma expression merely yields a value for
// the constant.
const bool resetHooked = (engine::Engine::AddResetHook([] { Reachability::Reset(); }), true);

}  // namespace

NetworkReachability Reachability::Current() {
  (void)resetHooked;
  return State().load();
}

void Reachability::Set(NetworkReachability reachability) { State() = reachability; }

void Reachability::SetReachable(bool reachable) {
  Set(reachable ? kDefault : NetworkReachability::NotReachable);
}

void Reachability::Reset() { State() = kDefault; }

}  // namespace sdk
