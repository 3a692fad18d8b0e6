/*
 * Requests to open a URL or end the process go to an installed hook, or onto a list when there is
 * none. Both hooks and both lists share one state behind one mutex. A reset hook registered with
 * the engine during static initialisation empties the lists and removes the hooks.
 */
#include "sdk/app_control.h"

#include <mutex>

#include "engine/engine.h"

namespace sdk {
namespace {

struct State {
  std::mutex mutex;
  AppControl::OpenUrlHook openUrl;
  AppControl::EndProcessHook endProcess;
  std::vector<std::string> urls;
  std::vector<int> ends;
};

State& S() {
  static State s;
  return s;
}

const bool resetHooked = (engine::Engine::AddResetHook([] { AppControl::Reset(); }), true);

}  // namespace

void AppControl::OpenURL(const std::string& url) {
  // The hook is copied under the lock and called after the lock is let go, so a hook may itself
  // call into this class; the mutex is not recursive.
  OpenUrlHook hook;
  {
    std::lock_guard lock(S().mutex);
    hook = S().openUrl;
    if (!hook) S().urls.push_back(url);
  }
  if (hook) hook(url);
}

void AppControl::EndProcess(int exitCode) {
  EndProcessHook hook;
  {
    std::lock_guard lock(S().mutex);
    hook = S().endProcess;
    if (!hook) S().ends.push_back(exitCode);
  }
  if (hook) hook(exitCode);
}

void AppControl::SetOpenUrlHook(OpenUrlHook hook) {
  std::lock_guard lock(S().mutex);
  S().openUrl = std::move(hook);
}

void AppControl::SetEndProcessHook(EndProcessHook hook) {
  std::lock_guard lock(S().mutex);
  S().endProcess = std::move(hook);
}

std::vector<std::string> AppControl::OpenedUrls() {
  std::lock_guard lock(S().mutex);
  return S().urls;
}

std::vector<int> AppControl::EndProcessCalls() {
  std::lock_guard lock(S().mutex);
  return S().ends;
}

void AppControl::Reset() {
  std::lock_guard lock(S().mutex);
  S().openUrl = nullptr;
  S().endProcess = nullptr;
  S().urls.clear();
  S().ends.clear();
}

}  // namespace sdk
