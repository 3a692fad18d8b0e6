/*
 * Answers configuration fetches from a queue of scripted outcomes or from a settings file, and
 * completes them on a callback thread. A successful fetch replaces the fetched values, activation
 * copies those to the active ones, and lookups try active values before defaults. One mutex guards
 * this shared state, and it is released before callbacks run or the thread is drained or stopped.
 */
#include "sdk/remote_config.h"

#include <deque>
#include <fstream>
#include <memory>
#include <mutex>

#include "engine/application.h"
#include "engine/engine.h"
#include "sdk/callback_thread.h"

namespace sdk {
namespace {

struct State {
  std::mutex mutex;  // the completion writes on the service's thread
  std::map<std::string, std::string> defaults;
  std::map<std::string, std::string> fetched;
  std::map<std::string, std::string> active;
  ConfigInfo info;
  std::deque<FetchOutcome> scripted;
  std::optional<std::string> path;
  int fetches = 0;
  // Stays at -1 until a fetch passes its own value.
  double cacheExpiration = -1;
  // Remembered here because holding may be switched on before the first fetch creates the thread.
  bool held = false;
  std::unique_ptr<CallbackThread> thread;
};

State& S() {
  static State s;
  return s;
}

const bool resetHooked = (engine::Engine::AddResetHook([] { RemoteConfig::Reset(); }), true);

// Dropping "\r" keeps CRLF files from leaving a carriage return on the value. For " ab " the kept
// range is 1 to 2, which is 2 characters.
std::string Trim(std::string_view text) {
  const size_t from = text.find_first_not_of(" \t\r");
  if (from == std::string_view::npos) return {};
  const size_t to = text.find_last_not_of(" \t\r");
  return std::string(text.substr(from, to - from + 1));
}

}  // namespace

void RemoteConfig::SetDefaultsAsync(std::map<std::string, std::string> defaults) {
  (void)resetHooked;
  std::lock_guard lock(S().mutex);
  S().defaults = std::move(defaults);
}

void RemoteConfig::FetchAsync(double cacheExpirationSeconds, std::function<void(FetchTaskStatus)> done) {
  State& s = S();
  // Must come before the lock below: SettingsPath takes the same non-recursive mutex.
  const std::string path = SettingsPath();
  FetchOutcome outcome;
  {
    std::lock_guard lock(s.mutex);
    ++s.fetches;
    s.cacheExpiration = cacheExpirationSeconds;
    s.info.lastFetchStatus = LastFetchStatus::Pending;
    if (!s.scripted.empty()) {
      // The outcome is settled now but published only when the posted task runs; until then Info
      // reports Pending.
      outcome = std::move(s.scripted.front());
      s.scripted.pop_front();
    } else {
      outcome = ReadSettingsFile(path);
    }
    if (!s.thread) s.thread = std::make_unique<CallbackThread>(s.held);
  }
  s.thread->Post([outcome = std::move(outcome), done = std::move(done)]() mutable {
    {
      std::lock_guard lock(S().mutex);
      S().info = outcome.info;
      // After a failure the values of an earlier success stay, so activating then still applies
      // those.
      if (outcome.info.lastFetchStatus == LastFetchStatus::Success) S().fetched = std::move(outcome.values);
    }
    // The lock has been released by now, so the callback may call Info, ActivateAsync or
    // GetString.
    if (done) done(outcome.task);
  });
}

ConfigInfo RemoteConfig::Info() {
  std::lock_guard lock(S().mutex);
  return S().info;
}

void RemoteConfig::ActivateAsync() {
  std::lock_guard lock(S().mutex);
  S().active = S().fetched;
}

std::string RemoteConfig::GetString(std::string_view key) {
  std::lock_guard lock(S().mutex);
  // Presence decides, not content: an active key with an empty value hides its default.
  for (const auto* map : {&S().active, &S().defaults}) {
    auto it = map->find(std::string(key));
    if (it != map->end()) return it->second;
  }
  return {};
}

void RemoteConfig::Script(FetchOutcome outcome) {
  std::lock_guard lock(S().mutex);
  S().scripted.push_back(std::move(outcome));
}

FetchOutcome RemoteConfig::ReadSettingsFile(const std::string& path) {
  FetchOutcome outcome;
  std::ifstream in(path);
  if (!in) {
    // No service to ask: the fetch fails the way an unreachable one does.
    outcome.task = FetchTaskStatus::Faulted;
    outcome.info.lastFetchStatus = LastFetchStatus::Failure;
    outcome.info.lastFetchFailureReason = FetchFailureReason::Error;
    return outcome;
  }
  for (std::string line; std::getline(in, line);) {
    const std::string text = Trim(line);
    const size_t eq = text.find('=');
    if (text.empty() || text[0] == '#' || eq == std::string::npos) continue;
    // Splits at the first "=", so "x=1=2" gives key "x" and value "1=2". A repeated key keeps its
    // last value.
    outcome.values[Trim(std::string_view(text).substr(0, eq))] = Trim(std::string_view(text).substr(eq + 1));
  }
  outcome.info.lastFetchStatus = LastFetchStatus::Success;
  outcome.info.fetchTime = engine::WallClock::Now();
  return outcome;
}

std::string RemoteConfig::SettingsPath() {
  std::lock_guard lock(S().mutex);
  return S().path.value_or(engine::Application::persistentDataPath() + "/" + std::string(kSettingsFileName));
}

void RemoteConfig::SetSettingsPath(std::optional<std::string> path) {
  std::lock_guard lock(S().mutex);
  S().path = std::move(path);
}

int RemoteConfig::fetchCount() {
  std::lock_guard lock(S().mutex);
  return S().fetches;
}

double RemoteConfig::lastCacheExpiration() {
  std::lock_guard lock(S().mutex);
  return S().cacheExpiration;
}

void RemoteConfig::Drain() {
  // Only the pointer is fetched under the lock. Waiting with it held would deadlock, because the
  // completions need the same mutex.
  CallbackThread* thread = nullptr;
  {
    std::lock_guard lock(S().mutex);
    thread = S().thread.get();
  }
  if (thread) thread->Drain();
}

void RemoteConfig::SetHeld(bool held) {
  std::lock_guard lock(S().mutex);
  S().held = held;
  if (S().thread) S().thread->SetHeld(held);
}

void RemoteConfig::Reset() {
  // The thread is taken out under the lock but destroyed without it, since a completion still
  // running needs the mutex. Clearing comes last so that whatever such a completion wrote is wiped
  // as well.
  std::unique_ptr<CallbackThread> stopping;
  {
    std::lock_guard lock(S().mutex);
    stopping = std::move(S().thread);
  }
  stopping.reset();
  std::lock_guard lock(S().mutex);
  State& s = S();
  s.defaults.clear();
  s.fetched.clear();
  s.active.clear();
  s.info = ConfigInfo{};
  s.scripted.clear();
  s.path.reset();
  s.fetches = 0;
  s.cacheExpiration = -1;
  s.held = false;
}

}  // namespace sdk
