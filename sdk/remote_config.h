#pragma once
// The remote-config service as the game uses it: defaults, a fetch that completes on another thread, the
// last fetch's status, activation and string values. There is no service off the phone: the stand-in
// answers from a local settings file in the player's data folder ("remote_config.txt", one
// "key=value" per line, "#" starting a comment line); without that file a fetch fails as a network
// error would. Tests script the fetches instead.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/date_time.h"

namespace sdk {

// How the fetch task ended.
enum class FetchTaskStatus { Canceled, Faulted, Completed };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Unknown, Throttled, Error };

struct ConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::Unknown;
  engine::DateTime fetchTime;
  engine::DateTime throttledEndTime;
};

// One fetch as the service answers it: how the task ends, what the service then reports, and the values
// it fetched (kept only on success).
struct FetchOutcome {
  FetchTaskStatus task = FetchTaskStatus::Completed;
  ConfigInfo info;
  std::map<std::string, std::string> values;
};

class RemoteConfig {
 public:
  static constexpr std::string_view kSettingsFileName = "remote_config.txt";

  static void SetDefaultsAsync(std::map<std::string, std::string> defaults);
  // `done` is called on the service's own thread once the fetch has ended and Info() tells its outcome.
  static void FetchAsync(double cacheExpirationSeconds, std::function<void(FetchTaskStatus)> done);
  static ConfigInfo Info();
  // The values of the last successful fetch become the ones GetString answers.
  static void ActivateAsync();
  // The active value, else the default, else "".
  static std::string GetString(std::string_view key);

  // The stand-in: the coming fetches end as scripted, in order; with none scripted they read the file.
  static void Script(FetchOutcome outcome);
  static FetchOutcome ReadSettingsFile(const std::string& path);
  // The file in the player's data folder unless one is set.
  static std::string SettingsPath();
  static void SetSettingsPath(std::optional<std::string> path);
  static int fetchCount();
  static double lastCacheExpiration();
  // Waits until every fetch started so far has completed.
  static void Drain();
  // Held, completions wait for Drain: a test then decides in which frame the fetch ends.
  static void SetHeld(bool held);
  static void Reset();
};

}  // namespace sdk
