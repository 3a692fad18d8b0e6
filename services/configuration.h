#pragma once
// The ads configuration of the run: the interstitial zone list in use, loaded when the ad manager wakes
// (from the built-in resource on a first start or a version change, else from the stored copy) and
// replaced once per run at most by the remote-config value "adconfig", and the ad-network order, which
// this game leaves empty.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine.h"
#include "sdk/remote_config.h"
#include "services/interstitial_zone.h"

// An ad network's place in the mediation order; nothing in this game fills the list.
struct AdNetworkOrder {
  template <class D>
  static void DescribeMembers(D& d) {
    d.FullName("AdNetworkOrder");
  }
};

class Configuration {
 public:
  static constexpr std::string_view resourceName = "InterstitialZone";
  static constexpr std::string_view zoneListKey = "InterstitialZone";
  static constexpr std::string_view versionKey = "CurrentVersion";
  static constexpr std::string_view defaultVersion = "1.0.0";
  static constexpr std::string_view remoteKey = "adconfig";

  std::vector<InterstitialZone> zoneList;
  std::vector<AdNetworkOrder> order;

  // A configuration with its zone list loaded and the remote update started.
  static std::unique_ptr<Configuration> GetConfig();

  // The first zone, in list order, of that name and direction; none when there is none.
  const InterstitialZone* GetZoneByCondition(std::string_view name, bool isEnter) const;

  void UpdateZoneList();
  void UpdateZoneListByResource();
  void UpdateZoneListByPrefs();
  // Waits for the vendor check, then fetches the remote value. Reaches the run's configuration through
  // the ad manager when the fetch completes, so it holds none of its own.
  static engine::Routine UpdateZoneListByRemoteConfig();
  static void FetchDataAsync();
  // On the main thread, once the fetch task has ended.
  static void FetchComplete(sdk::FetchTaskStatus status);
  // The stored version differs from the application's.
  static bool GetVersionChanged();

  // The zone array of a zone-list text; throws JsonDeserializationException on bad text.
  static std::vector<InterstitialZone> ParseZones(std::string_view text);

 private:
  void ApplyRemote();
};
