/*
 * Loads the interstitial zone list and keeps it up to date. A load takes the list from the
 * built-in resource or the stored copy, then starts a routine that waits for the vendor check and
 * fetches the remote value. The fetch ends on the service's thread, hops to the main thread and
 * reaches the current configuration through AdManager. A text that cannot be parsed leaves the
 * list in use alone.
 */
#include "services/configuration.h"

#include <optional>

#include "data/json/json.h"
#include "engine/date_time.h"
#include "engine/player_prefs.h"
#include "engine/resources.h"
#include "platform/debugger.h"
#include "platform/native_interface.h"
#include "platform/platform.h"
#include "platform/task_manager.h"
#include "services/ad_manager.h"

using engine::PlayerPrefs;
using Hollyfen::Debugger;
using JsonKit::Json::JsonDeserializationException;
using JsonKit::Json::JsonReader;

namespace {

constexpr const char* kNoText = "Configuration.LoadZoneList zonelist is null or empty!!";
constexpr const char* kNoZones = "Configuration.LoadZoneList zone is null or empty!!";
constexpr const char* kFetchAt = " at Configuration.FetchDataAsync";

}  // namespace

std::unique_ptr<Configuration> Configuration::GetConfig() {
  auto config = std::make_unique<Configuration>();
  config->UpdateZoneList();
  return config;
}

// The result points into zoneList, so it is valid only until the list is next replaced, which a
// finished remote fetch can do.
const InterstitialZone* Configuration::GetZoneByCondition(std::string_view name, bool isEnter) const {
  const InterstitialZone::WHEN when = InterstitialZone::WhenOf(isEnter);
  for (const InterstitialZone& zone : zoneList)
    if (zone.IsStatusMatch(name, when)) return &zone;
  return nullptr;
}

std::vector<InterstitialZone> Configuration::ParseZones(std::string_view text) {
  return JsonReader::Deserialize<std::vector<InterstitialZone>>(text);
}

// With no stored version the default is compared instead: "1.0.0" against an application version
// of "1.0" counts as changed, and the resource is loaded.
bool Configuration::GetVersionChanged() {
  return PlayerPrefs::GetString(versionKey, defaultVersion) != Hollyfen::NativeInterface::GetBundleVersion();
}

void Configuration::UpdateZoneList() {
  if (!PlayerPrefs::HasKey(zoneListKey) || GetVersionChanged())
    UpdateZoneListByResource();
  else
    UpdateZoneListByPrefs();
  // Started whatever the load above gave, so a remote list can still fill a configuration whose
  // local load failed.
  if (!Hollyfen::TaskManager::StartRoutine(UpdateZoneListByRemoteConfig()))
    Debugger::LogError("Configuration UpdateZoneListByRemoteConfig the task runner did not start the routine");
}

// The text is stored only once it has parsed and holds at least one zone, so a bad resource cannot
// overwrite a usable stored copy. On failure both the list and the stored text stay as they were.
void Configuration::UpdateZoneListByResource() {
  const std::optional<std::string> text = engine::Resources::LoadText(resourceName);
  if (!Debugger::Assert(text && !text->empty(), kNoText)) return;
  try {
    std::vector<InterstitialZone> zones = ParseZones(*text);
    if (!Debugger::Assert(!zones.empty(), kNoZones)) return;
    PlayerPrefs::SetString(zoneListKey, *text);
    zoneList = std::move(zones);
  } catch (const JsonDeserializationException& e) {
    int line = 0, column = 0;
    // The exception's position is turned into a line and column of this same text, so the text
    // must still be the one that was parsed.
    e.GetLineAndColumn(*text, line, column);
    Debugger::LogError("AdManager.LoadFromJson JsonDeserializationException : " + std::string(e.what()) +
                       " on Line:" + std::to_string(line) + "  Col:" + std::to_string(column));
  }
}

// A bad or empty stored copy does not fall back to the resource; a new configuration then starts
// with no zones.
void Configuration::UpdateZoneListByPrefs() {
  const std::string text = PlayerPrefs::GetString(zoneListKey, "");
  try {
    std::vector<InterstitialZone> zones = ParseZones(text);
    if (!Debugger::Assert(!zones.empty(), kNoZones)) return;
    zoneList = std::move(zones);
  } catch (const JsonDeserializationException& e) {
    Debugger::LogError("Promotion.UpdateZoneListByPrefs JsonDeserializationException : " + std::string(e.what()));
  }
}

engine::Routine Configuration::UpdateZoneListByRemoteConfig() {
  // No time limit: without the vendor check the built-in or stored list simply stays.
  while (!Hollyfen::Platform::CheckAndFixedFirebase()) {
    Debugger::LogError("xxx CheckAndFixedFirebase");
    // Yields for a frame between checks, so the wait does not block the main thread; a failed
    // check costs one error line per frame.
    co_await engine::NextFrame{};
  }
  sdk::RemoteConfig::SetDefaultsAsync({{std::string(remoteKey), ""}});
  FetchDataAsync();
}

void Configuration::FetchDataAsync() {
  Debugger::Log(std::string("Fetching data...") + kFetchAt);
  // A cache age of zero: always ask the service. The completion comes on the service's thread.
  sdk::RemoteConfig::FetchAsync(0, [](sdk::FetchTaskStatus status) {
    // The status is captured by value because the callback has returned by the time the main
    // thread runs this.
    Hollyfen::TaskManager::ExecuteOnMainThread([status] { FetchComplete(status); });
  });
}

// The task's status only picks a log line. What happens to the list depends on lastFetchStatus, so
// a Completed task with a Failure status changes nothing.
void Configuration::FetchComplete(sdk::FetchTaskStatus status) {
  switch (status) {
    case sdk::FetchTaskStatus::Canceled: Debugger::Log(std::string("Fetch canceled") + kFetchAt); break;
    case sdk::FetchTaskStatus::Faulted: Debugger::Log(std::string("Fetch encountered an error") + kFetchAt); break;
    case sdk::FetchTaskStatus::Completed: Debugger::Log(std::string("Fetch completed successfully") + kFetchAt); break;
  }
  const sdk::ConfigInfo info = sdk::RemoteConfig::Info();
  switch (info.lastFetchStatus) {
    case sdk::LastFetchStatus::Success:
      // The configuration is looked up now rather than captured at the start, since the ad manager
      // may have none by the time the fetch ends.
      if (Configuration* config = AdManager::Config()) config->ApplyRemote();
      Debugger::Log("Remote data loaded and ready (last fetch time " + info.fetchTime.ToString() + ").");
      break;
    case sdk::LastFetchStatus::Failure:
      if (info.lastFetchFailureReason == sdk::FetchFailureReason::Throttled)
        Debugger::Log("Fetch throttled until " + info.throttledEndTime.ToString());
      else if (info.lastFetchFailureReason == sdk::FetchFailureReason::Error)
        Debugger::Log("Fetch failed for unknown reason");
      break;
    case sdk::LastFetchStatus::Pending: Debugger::Log("Latest Fetch call still pending."); break;
  }
}

// The remote list replaces the one in use as a whole, an empty one too; it is not stored.
void Configuration::ApplyRemote() {
  // Activation goes before the read, so that GetString can give the fetched value.
  sdk::RemoteConfig::ActivateAsync();
  const std::string text = sdk::RemoteConfig::GetString(remoteKey);
  Debugger::LogError("stringValue:" + text);
  if (text.empty()) return;
  try {
    // The optional separates null from an empty array: "null" gives no value and keeps the list,
    // while "[]" gives an empty list that replaces it.
    const std::optional<std::vector<InterstitialZone>> zones =
        JsonReader::Deserialize<std::optional<std::vector<InterstitialZone>>>(text);
    if (zones) zoneList = *zones;
  } catch (const JsonDeserializationException& e) {
    Debugger::LogError("Configuration JsonDeserializationException : " + std::string(e.what()));
  }
}
