#pragma once
// Test fixture for the platform: a fresh world per test, a store in a temporary file that can be closed
// and reopened as the next run would, a fixed wall clock, and a locale without a region unless a test
// names one.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/date_time.h"
#include "engine/engine.h"
#include "engine/player_prefs.h"
#include "engine/test_support.h"
#include "sdk/device.h"

namespace Hollyfen::testing {

class PlatformTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    dir_ = std::filesystem::temp_directory_path() /
           ("gw-platform-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    engine::WallClock::SetFixedUtcOffset(engine::TimeSpan(0));
    engine::WallClock::SetUtcNow(engine::DateTime(2024, 3, 5, 10, 20, 30, 0, engine::DateTimeKind::Utc));
    ApplyDevice();
    ASSERT_TRUE(engine::PlayerPrefs::Open(StorePath()));
  }
  void TearDown() override {
    engine::PlayerPrefs::CloseWithoutSaving();
    EngineTest::TearDown();
    engine::WallClock::UseSystemClock();
    engine::WallClock::SetFixedUtcOffset(std::nullopt);
    std::filesystem::remove_all(dir_);
  }

  // The region every test starts with: none, so each bridge gives its fallback code.
  virtual void ApplyDevice() { sdk::Device::SetRegionCode(std::string(region_)); }
  void SetRegion(std::string region) {
    region_ = std::move(region);
    ApplyDevice();
  }

  // Ends this run, orderly (quit callbacks, store saved) or killed (unsaved writes lost), and starts the
  // next one on the same store.
  void NextRun(bool orderly) {
    if (orderly) engine::Engine::Get().Shutdown();
    if (orderly)
      engine::PlayerPrefs::Close();
    else
      engine::PlayerPrefs::CloseWithoutSaving();
    engine::Engine::Reset();
    ApplyDevice();
    ASSERT_TRUE(engine::PlayerPrefs::Open(StorePath()));
  }

  std::string StorePath() const { return (dir_ / "prefs.sqlite").string(); }

 private:
  std::filesystem::path dir_;
  std::string region_;
};

}  // namespace Hollyfen::testing
