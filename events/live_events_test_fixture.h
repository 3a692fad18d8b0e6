#pragma once
// Test fixture for the live events: a temporary store, a fixed local clock (UTC+0), a data root of
// packages of 20 levels whose difficulty grade runs 1, 2, 3, 4, 5, 1, ... over the level numbers, quest
// sets as a test gives them, the player's progress up to a given last unlocked level, scripted random
// draws, and the live events installed behind their fronts as the game's start-up installs them.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/data_builder.h"
#include "data/data_container.h"
#include "data/data_file.h"
#include "data/root.h"
#include "engine/date_time.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/random.h"
#include "events/live_events.h"
#include "platform/debugger.h"
#include "platform/platform_test_fixture.h"

namespace live_events_testing {

using engine::DateTime;

// A quest set of one collect block and three stages, each paying coins and one booster.
inline Data::WeekendQuests QuestSet(int index, int blockNumber, int color,
                                    std::vector<int> quantities = {30, 60, 100}) {
  Data::WeekendQuests set;
  set.index = index;
  set.name = "Set" + std::to_string(index);
  set.collectBlocks.push_back({blockNumber, color});
  for (size_t i = 0; i < quantities.size(); ++i) {
    Data::WeekendQuest stage;
    stage.index = static_cast<int>(i);
    stage.quantity = quantities[i];
    stage.rewardItems.push_back({100 * static_cast<int>(i + 1), "coin"});
    stage.rewardItems.push_back({1, "fire"});
    set.quests.push_back(stage);
  }
  return set;
}

class LiveEventsTest : public Hollyfen::testing::PlatformTest {
 protected:
  static constexpr int kLevelsPerPackage = 20;

  void SetUp() override {
    PlatformTest::SetUp();
    dataFile_ = StorePath() + ".data";
    for (int i = 0; i < 5; ++i) quests_.push_back(QuestSet(i, 0, i));
    UseData(10);
  }
  void TearDown() override {
    engine::Random::SetSource({});
    PlatformTest::TearDown();
    std::filesystem::remove(dataFile_);
  }

  // `packages` packages of 20 levels; `grade` gives each level's difficulty from its level number.
  void UseData(int packages, std::function<int(int)> grade = [](int n) { return n % 5 + 1; }) {
    packages_ = packages;
    grade_ = std::move(grade);
    LoadData();
  }
  void UseQuests(std::vector<Data::WeekendQuests> quests) {
    quests_ = std::move(quests);
    LoadData();
  }

  // The player has unlocked the levels 1 to `last` (counted from 1) and cleared all but the last one;
  // everything after is locked.
  void UnlockUpTo(int last) {
    for (const auto& package : Root().packages) {
      package->record().locked = package->levels.front()->levelNumber >= last;
      for (const auto& level : package->levels) {
        level->record().locked = level->levelNumber >= last;
        level->record().isClear = level->levelNumber < last - 1;
        level->SaveContext();
      }
      package->SaveContext();
    }
    engine::PlayerPrefs::Save();
  }

  static void At(DateTime local) { engine::WallClock::SetLocalNow(local); }

  // The next start of the program on the same store: data loaded again, live events installed again.
  void Restart() {
    NextRun(true);
    LoadData();
  }

  // The random source answers these values in order, then 0.
  void ScriptRandom(std::vector<uint32_t> values) {
    auto queue = std::make_shared<std::deque<uint32_t>>(values.begin(), values.end());
    engine::Random::SetSource([queue] {
      if (queue->empty()) return 0u;
      uint32_t v = queue->front();
      queue->pop_front();
      return v;
    });
  }

  static std::string Stored(std::string_view key) { return engine::PlayerPrefs::GetString(key, "<none>"); }
  static Data::Root& Root() { return *Data::DataContainer<Data::Root>::Data(); }
  static Data::Level& LevelAt(int levelNumber) {
    return *Root().packages[static_cast<size_t>(levelNumber / kLevelsPerPackage)]
                ->levels[static_cast<size_t>(levelNumber % kLevelsPerPackage)];
  }

 private:
  void LoadData() {
    Data::Root root;
    root.userdata->key = "userdata";
    for (int p = 0; p < packages_; ++p) {
      auto package = std::make_unique<Data::Package>();
      package->name = "Episode" + std::to_string(p + 1);
      package->key = "packages." + *package->name;
      for (int l = 0; l < kLevelsPerPackage; ++l) {
        auto level = std::make_unique<Data::Level>();
        level->key = *package->key + ".levels." + std::to_string(l);
        level->num = l;
        level->d = grade_(p * kLevelsPerPackage + l);
        package->levels.push_back(std::move(level));
      }
      root.packages.push_back(std::move(package));
    }
    root.weekendQuests = quests_;
    std::string error;
    ASSERT_TRUE(Data::DataFile::WriteReplacing(dataFile_, Data::DataBuilder::Encode(root), error)) << error;
    ASSERT_TRUE(Data::DataContainer<Data::Root>::LoadBinaryFromFile(dataFile_));
    // The first assertion of a run sets up the log's device facts, which draws random numbers; done here,
    // scripted draws all reach the events.
    Hollyfen::Debugger::Init();
    InstallLiveEvents();
  }

  std::string dataFile_;
  int packages_ = 0;
  std::function<int(int)> grade_;
  std::vector<Data::WeekendQuests> quests_;
};

}  // namespace live_events_testing
