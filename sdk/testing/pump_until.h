#pragma once
// Tests only: frames until a condition holds, for work that finishes on other threads (the service's
// answers), waiting a little between frames; false after ten seconds.

#include <chrono>
#include <functional>
#include <thread>

namespace sdk::testing {

inline bool PumpUntil(const std::function<bool()>& done, const std::function<void()>& frame) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace sdk::testing
