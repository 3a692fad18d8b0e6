/*
 * Checks where the zone list comes from, when a remote value may replace it and how a zone is
 * looked up. The load tests write a resource file and stored preferences, then compare the zones,
 * the stored text and the logged complaints. The remote tests script the fetch's outcome, wake an
 * ad manager and step frames, because the result travels through the service's thread before it
 * reaches the list. Most cases are table rows, traced by name.
 */
#include "services/configuration.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/resources.h"
#include "platform/debugger.h"
#include "platform/platform.h"
#include "sdk/remote_config.h"
#include "services/ad_manager.h"
#include "services/ads_test_fixture.h"

namespace {

using engine::LogType;
using engine::PlayerPrefs;
using Strings = std::vector<std::string>;
using W = InterstitialZone::WHEN;

// Covers both spellings of a direction: "OUT" by name and 2 by number read as the same value. The
// second zone leaves Interval out and must get 0.
constexpr const char* kBuiltIn = R"([{"Name":"ClearPopup","When":"OUT","Interval":60},{"Name":"FailPopup","When":2}])";
constexpr const char* kStored = R"([{"Name":"ReadyPopup","When":"IN","Interval":5}])";

// Adds a resource directory of its own and a log capture to the ads fixture, so that a test can
// choose the built-in list and read what was logged.
class ConfigurationTest : public ads_testing::AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    Hollyfen::Debugger::SetEnableLocalLog(true);
    resources_ = std::filesystem::path(StorePath()).parent_path() / "resources";
    std::filesystem::create_directories(resources_);
    engine::Resources::SetRoots({resources_.string()});
  }

  // The built-in zone list resource: its text, or none.
  void UseResource(std::optional<std::string> text) {
    // Removed first, so a row without a resource does not find the file an earlier row wrote.
    std::filesystem::remove(resources_ / "InterstitialZone.json");
    if (text) std::ofstream(resources_ / "InterstitialZone.json") << *text;
  }
  // Errors and failed assertions, first lines only, without the remote update's waiting.
  Strings Complaints() {
    Strings out;
    // Loading also starts the remote routine, whose waiting line is an error as well and would
    // otherwise show up among the load's complaints.
    for (const auto& e : logs.Entries())
      if ((e.type == LogType::Error || e.type == LogType::Exception) && e.message != "xxx CheckAndFixedFirebase")
        out.push_back(e.message.substr(0, e.message.find('\n')));
    return out;
  }
  static std::vector<std::string> Names(const Configuration& c) {
    std::vector<std::string> names;
    for (const InterstitialZone& z : c.zoneList) names.push_back(z.ToString());
    return names;
  }

  // A member rather than part of SetUp, so it lives through the TearDown and SetUp that a test
  // calls between rows; such a test has to clear it by hand.
  engine::LogCapture logs;
  std::filesystem::path resources_;
};

TEST_F(ConfigurationTest, TheZoneListComesFromTheResourceTheStoredCopyOrNowhere) {
  struct Row {
    const char* name;
    std::optional<std::string> resource;
    std::optional<std::string> stored;
    const char* version;  // "CurrentVersion"; the application's is "1.0"
    Strings zones;
    std::optional<std::string> storedAfter;
    Strings complaints;
  };
  const Strings builtIn{"Zone (ClearPopup) When (OUT) Interval (60)", "Zone (FailPopup) When (OUT) Interval (0)"};
  const Strings fromStore{"Zone (ReadyPopup) When (IN) Interval (5)"};
  // The "version changed" row stores no version, so the default "1.0.0" is compared with "1.0".
  // Failed assertions appear with their spaces turned into underscores. Columns count from 1:
  // column 26 is the place just after the second comma, and column 30 is the opening quote of
  // "UP". In the last two rows a good resource is present, yet the list stays empty, since a bad
  // stored copy does not fall back to it.
  const Row rows[] = {
      {"first start", kBuiltIn, std::nullopt, nullptr, builtIn, kBuiltIn, {}},
      {"version changed", kBuiltIn, kStored, nullptr, builtIn, kBuiltIn, {}},
      {"same version", kBuiltIn, kStored, "1.0", fromStore, kStored, {}},
      {"resource missing", std::nullopt, std::nullopt, nullptr, {}, std::nullopt,
       {"[ASSERT]_Configuration.LoadZoneList_zonelist_is_null_or_empty!!"}},
      {"resource empty", "", std::nullopt, nullptr, {}, std::nullopt,
       {"[ASSERT]_Configuration.LoadZoneList_zonelist_is_null_or_empty!!"}},
      {"resource without zones", "[]", std::nullopt, nullptr, {}, std::nullopt,
       {"[ASSERT]_Configuration.LoadZoneList_zone_is_null_or_empty!!"}},
      {"resource malformed", "[\n  {\"Name\": \"ClearPopup\",, }\n]", std::nullopt, nullptr, {}, std::nullopt,
       {"AdManager.LoadFromJson JsonDeserializationException : Expected a member name on Line:2  Col:26"}},
      {"a direction that names no member", R"([{"Name":"ClearPopup","When":"UP"}])", std::nullopt, nullptr, {},
       std::nullopt, {"AdManager.LoadFromJson JsonDeserializationException : Expected a name of the enumeration but found a "
        "text on Line:1  Col:30"}},
      {"stored copy unreadable", kBuiltIn, "[{", "1.0", {}, "[{",
       {"Promotion.UpdateZoneListByPrefs JsonDeserializationException : Unexpected end of the text, expected '}'"}},
      {"stored copy empty", kBuiltIn, "[]", "1.0", {}, "[]",
       {"[ASSERT]_Configuration.LoadZoneList_zone_is_null_or_empty!!"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // The rows share one world, so the copy and version stored by the row before must go first.
    PlayerPrefs::DeleteAll();
    logs.Clear();
    UseResource(r.resource);
    if (r.stored) PlayerPrefs::SetString(Configuration::zoneListKey, *r.stored);
    if (r.version) PlayerPrefs::SetString(Configuration::versionKey, r.version);
    // No frame is stepped in this test, so the zones compared are those of the local load alone.
    std::unique_ptr<Configuration> config = Configuration::GetConfig();
    EXPECT_EQ(Names(*config), r.zones);
    EXPECT_TRUE(config->order.empty());
    // A row that expects no stored copy checks that the key itself is absent, which shows that a
    // rejected resource was not written.
    if (r.storedAfter)
      EXPECT_EQ(PlayerPrefs::GetString(Configuration::zoneListKey), *r.storedAfter);
    else
      EXPECT_FALSE(PlayerPrefs::HasKey(Configuration::zoneListKey));
    EXPECT_EQ(Complaints(), r.complaints);
  }
}

// The remote update waits for the vendor check however long it takes, then fetches once with a cache
// age of zero.
TEST_F(ConfigurationTest, TheRemoteUpdateWaitsForTheVendorCheckThenFetchesOnce) {
  UseResource(kBuiltIn);
  // Set before the ad manager wakes, since waking it starts the routine that asks for this check.
  Hollyfen::Platform::SetCheckAndFixedFirebase(false);
  MakeAdManager();
  Frame(20);
  EXPECT_EQ(sdk::RemoteConfig::fetchCount(), 0);
  // The routine logs one error per failed check and checks once a frame, so 20 frames give at
  // least 20 lines.
  EXPECT_GE(logs.Messages(LogType::Error).size(), 20u);
  EXPECT_EQ(logs.Messages(LogType::Error).back(), "xxx CheckAndFixedFirebase");
  Hollyfen::Platform::SetCheckAndFixedFirebase(true);
  Frame(20);
  // Twenty more frames with the check passing must still give a single fetch, as the routine ends
  // after starting it.
  EXPECT_EQ(sdk::RemoteConfig::fetchCount(), 1);
  EXPECT_EQ(sdk::RemoteConfig::lastCacheExpiration(), 0);
  EXPECT_EQ(sdk::RemoteConfig::GetString("adconfig"), "");  // the default until something arrives
}

// Only a successful fetch with a readable list replaces the list, an empty one too; every other end
// leaves it, each with its line. The stored copy keeps the built-in text.
TEST_F(ConfigurationTest, ARemoteListReplacesTheListOnlyWhenTheFetchSucceeds) {
  using sdk::FetchFailureReason;
  using sdk::FetchTaskStatus;
  using sdk::LastFetchStatus;
  // The task's end and the service's last status are separate columns because the code reads them
  // separately: the first chooses a log line, the second decides whether the list is applied.
  struct Row {
    const char* name;
    FetchTaskStatus task;
    LastFetchStatus status;
    FetchFailureReason reason;
    const char* value;  // "adconfig"
    Strings zones;
    Strings lines;
  };
  const Strings builtIn{"Zone (ClearPopup) When (OUT) Interval (60)", "Zone (FailPopup) When (OUT) Interval (0)"};
  const std::string fetching = "Fetching data... at Configuration.FetchDataAsync";
  const std::string completed = "Fetch completed successfully at Configuration.FetchDataAsync";
  const std::string loaded = "Remote data loaded and ready (last fetch time 2024/03/05 10:20:30).";
  // The failed and pending rows carry lists that would parse, so an unchanged list shows that the
  // value was not applied. A failure with an unknown reason adds no line after the task's own. In
  // the malformed row the "loaded" line still follows the error, because the parse error is caught
  // before it is written.
  const Row rows[] = {
      {"a new list", FetchTaskStatus::Completed, LastFetchStatus::Success, FetchFailureReason::Unknown,
       R"([{"Name":"LevelScene","When":"IN","Interval":30}])",
       {"Zone (LevelScene) When (IN) Interval (30)"},
       {fetching, completed, R"(error:stringValue:[{"Name":"LevelScene","When":"IN","Interval":30}])", loaded}},
      {"an empty list", FetchTaskStatus::Completed, LastFetchStatus::Success, FetchFailureReason::Unknown, "[]", {},
       {fetching, completed, "error:stringValue:[]", loaded}},
      {"no value", FetchTaskStatus::Completed, LastFetchStatus::Success, FetchFailureReason::Unknown, "", builtIn,
       {fetching, completed, "error:stringValue:", loaded}},
      {"null", FetchTaskStatus::Completed, LastFetchStatus::Success, FetchFailureReason::Unknown, "null", builtIn,
       {fetching, completed, "error:stringValue:null", loaded}},
      {"malformed", FetchTaskStatus::Completed, LastFetchStatus::Success, FetchFailureReason::Unknown, "[{", builtIn,
       {fetching, completed, "error:stringValue:[{",
        "error:Configuration JsonDeserializationException : Unexpected end of the text, expected '}'", loaded}},
      {"a network error", FetchTaskStatus::Faulted, LastFetchStatus::Failure, FetchFailureReason::Error,
       R"([{"Name":"X","When":"IN"}])", builtIn,
       {fetching, "Fetch encountered an error at Configuration.FetchDataAsync", "Fetch failed for unknown reason"}},
      {"throttled", FetchTaskStatus::Canceled, LastFetchStatus::Failure, FetchFailureReason::Throttled, "[]", builtIn,
       {fetching, "Fetch canceled at Configuration.FetchDataAsync", "Fetch throttled until 2024/03/05 11:00:00"}},
      {"another failure", FetchTaskStatus::Completed, LastFetchStatus::Failure, FetchFailureReason::Unknown, "[]",
       builtIn, {fetching, completed}},
      {"still pending", FetchTaskStatus::Completed, LastFetchStatus::Pending, FetchFailureReason::Unknown, "[]",
       builtIn, {fetching, completed, "Latest Fetch call still pending."}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Each row needs a new ad manager and a fetch of its own, hence the whole fixture is rebuilt.
    TearDown();
    SetUp();
    logs.Clear();
    UseResource(kBuiltIn);
    Hollyfen::Platform::SetCheckAndFixedFirebase(true);
    sdk::FetchOutcome outcome;
    outcome.task = r.task;
    outcome.info.lastFetchStatus = r.status;
    outcome.info.lastFetchFailureReason = r.reason;
    outcome.info.fetchTime = engine::WallClock::Now();
    // With the clock at 10:20:30, adding an hour gives 11:20:30, taking 20 minutes gives 11:00:30
    // and taking 30 seconds gives 11:00:00, the time the throttled row expects.
    outcome.info.throttledEndTime = engine::WallClock::Now().AddHours(1).AddMinutes(-20).AddSeconds(-30);
    outcome.values = {{"adconfig", r.value}};
    // Scripted before the ad manager is made, so the outcome is in place when its routine fetches.
    sdk::RemoteConfig::Script(outcome);
    MakeAdManager();
    // Frames let the routine run, the service's thread answer and the main thread take the result.
    Frame(3);
    EXPECT_EQ(Names(*AdManager::Config()), r.zones);
    // Holds for every row, the successful ones too: a remote list changes the list in use but not
    // the stored copy.
    EXPECT_EQ(PlayerPrefs::GetString(Configuration::zoneListKey), kBuiltIn);
    Strings seen;
    for (const auto& e : logs.Entries()) {
      // Picks out the lines of the fetch and its result, leaving out others the ad manager may
      // log. The "error:" prefix lets one text comparison cover the log type as well.
      const bool fetchLine = e.message.find("Fetch") != std::string::npos || e.message.starts_with("Remote") ||
                             e.message.starts_with("Latest") || e.message.starts_with("stringValue") ||
                             e.message.starts_with("Configuration JsonDeserializationException");
      if (fetchLine) seen.push_back(e.type == LogType::Error ? "error:" + e.message : e.message);
    }
    EXPECT_EQ(seen, r.lines);
  }
}

TEST_F(ConfigurationTest, TheFirstMatchingZoneWinsByWholeNameAndDirection) {
  Configuration config;
  // Two zones share a name and direction with intervals 60 and 5, so the order decides between
  // them; the others cover the opposite direction, a missing name and a direction of NONE.
  config.zoneList = {{"ClearPopup", W::OUT, 60}, {"ClearPopup", W::OUT, 5}, {"ClearPopup", W::IN, 7},
                     {std::nullopt, W::IN, 0}, {"FailPopup", W::NONE, 0}};
  // Compares addresses, so the result must be the list's own element and not an equal copy.
  EXPECT_EQ(config.GetZoneByCondition("ClearPopup", false), &config.zoneList[0]);
  EXPECT_EQ(config.GetZoneByCondition("ClearPopup", true), &config.zoneList[2]);
  EXPECT_EQ(config.GetZoneByCondition("clearpopup", false), nullptr);
  EXPECT_EQ(config.GetZoneByCondition("Clear", false), nullptr);
  EXPECT_EQ(config.GetZoneByCondition("", true), nullptr);  // a zone without a name matches nothing
  // A zone whose direction is NONE is found neither on entering nor on leaving.
  EXPECT_EQ(config.GetZoneByCondition("FailPopup", true), nullptr);
  EXPECT_EQ(config.GetZoneByCondition("FailPopup", false), nullptr);
  EXPECT_EQ(config.zoneList[3].ToString(), "Zone () When (IN) Interval (0)");
  // A direction outside the enumeration prints as its number.
  EXPECT_EQ((InterstitialZone{"P", static_cast<W>(7), 1}).ToString(), "Zone (P) When (7) Interval (1)");
}

}  // namespace
