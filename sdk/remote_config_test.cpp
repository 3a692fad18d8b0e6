/*
 * Checks how fetches end with no settings file, with a readable one and with a scripted outcome,
 * and which values lookups then give. The fixture points the service at a temporary file that
 * starts out absent, and its helper drains each fetch so the tests look at a finished result.
 * Fetched values are expected to show only after activation.
 */
#include "sdk/remote_config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>
#include <unistd.h>

#include "engine/test_support.h"

namespace sdk {
namespace {

class RemoteConfigTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The process id keeps test processes running side by side from sharing a file.
    path_ = std::filesystem::temp_directory_path() / ("gw-remote-" + std::to_string(::getpid()) + ".txt");
    std::filesystem::remove(path_);
    RemoteConfig::SetSettingsPath(path_.string());
  }
  void TearDown() override {
    // Stops the callback thread and drops the path override before the file is removed.
    RemoteConfig::Reset();
    std::filesystem::remove(path_);
    EngineTest::TearDown();
  }
  // One fetch to its end; the status it ended with and the thread it ended on.
  std::pair<FetchTaskStatus, std::thread::id> Fetch() {
    std::optional<FetchTaskStatus> status;
    std::thread::id thread;
    // The callback writes to locals by reference, so Drain has to return before they are read or
    // go out of scope.
    RemoteConfig::FetchAsync(0, [&](FetchTaskStatus s) {
      status = s;
      thread = std::this_thread::get_id();
    });
    RemoteConfig::Drain();
    EXPECT_TRUE(status.has_value());
    // The fallback is used only when the expectation above has already failed; it avoids reading
    // an empty optional.
    return {status.value_or(FetchTaskStatus::Canceled), thread};
  }

  std::filesystem::path path_;
};

TEST_F(RemoteConfigTest, WithoutTheSettingsFileAFetchFailsLikeAnUnreachableService) {
  RemoteConfig::SetDefaultsAsync({{"adconfig", "default"}});
  auto [status, thread] = Fetch();
  EXPECT_EQ(status, FetchTaskStatus::Faulted);
  EXPECT_NE(thread, std::this_thread::get_id());
  EXPECT_EQ(RemoteConfig::Info().lastFetchStatus, LastFetchStatus::Failure);
  EXPECT_EQ(RemoteConfig::Info().lastFetchFailureReason, FetchFailureReason::Error);
  RemoteConfig::ActivateAsync();
  // Activating after a failed first fetch copies an empty map, so the default still answers.
  EXPECT_EQ(RemoteConfig::GetString("adconfig"), "default");
  EXPECT_EQ(RemoteConfig::GetString("other"), "");
}

TEST_F(RemoteConfigTest, TheSettingsFileGivesTheValuesOnceActivated) {
  // Covers a comment, a padded pair, an empty line, a line without "=" and a value that itself
  // contains "=".
  std::ofstream(path_) << "# the zone list\n adconfig = [{\"Name\":\"ClearPopup\",\"When\":\"OUT\"}] \n\nbroken line\nx=1=2\n";
  RemoteConfig::SetDefaultsAsync({{"adconfig", ""}});
  EXPECT_EQ(Fetch().first, FetchTaskStatus::Completed);
  EXPECT_EQ(RemoteConfig::Info().lastFetchStatus, LastFetchStatus::Success);
  EXPECT_EQ(RemoteConfig::GetString("adconfig"), "");  // fetched, not yet active
  RemoteConfig::ActivateAsync();
  EXPECT_EQ(RemoteConfig::GetString("adconfig"), R"([{"Name":"ClearPopup","When":"OUT"}])");
  EXPECT_EQ(RemoteConfig::GetString("x"), "1=2");
  EXPECT_EQ(RemoteConfig::fetchCount(), 1);
}

TEST_F(RemoteConfigTest, AHeldFetchEndsOnlyWhenDrainedAndScriptsComeFirst) {
  // With this file in place, an ignored script would show up as Completed instead of Canceled.
  std::ofstream(path_) << "adconfig=from the file\n";
  FetchOutcome throttled;
  throttled.task = FetchTaskStatus::Canceled;
  throttled.info.lastFetchStatus = LastFetchStatus::Failure;
  throttled.info.lastFetchFailureReason = FetchFailureReason::Throttled;
  RemoteConfig::Script(throttled);
  RemoteConfig::SetHeld(true);
  std::optional<FetchTaskStatus> status;
  RemoteConfig::FetchAsync(0, [&](FetchTaskStatus s) { status = s; });
  // Gives the callback thread a chance to run, so that Pending below is down to the hold.
  std::this_thread::yield();
  EXPECT_EQ(RemoteConfig::Info().lastFetchStatus, LastFetchStatus::Pending);
  RemoteConfig::Drain();
  EXPECT_EQ(status, FetchTaskStatus::Canceled);
  EXPECT_EQ(RemoteConfig::Info().lastFetchFailureReason, FetchFailureReason::Throttled);
  EXPECT_EQ(Fetch().first, FetchTaskStatus::Completed);  // the script used up, the file answers
}

}  // namespace
}  // namespace sdk
