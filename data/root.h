#pragma once
// The static game data: the player-wide record holder, the level packages in play order and the weekend
// quest sets, as the data file holds them; plus the package and level the screens have chosen.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/package.h"
#include "data/user_data.h"
#include "data/weekend_quests.h"

namespace Data {

class Root {
 public:
  std::unique_ptr<UserData> userdata = std::make_unique<UserData>();
  std::vector<std::unique_ptr<Package>> packages;
  std::vector<WeekendQuests> weekendQuests;
  // Chosen by the screens and the level controller; never stored.
  Package* currentPackage = nullptr;
  Level* currentLevel = nullptr;

  // Stars of the packages before the first locked one; later packages do not count even when unlocked.
  int32_t StarCount();
  // Sets each package's index to its position and each level's levelNumber to the count of levels
  // before it over all packages.
  void NumberLevels();
  size_t LevelCount() const;
  // The first bubble that lies below the rows of level data (Level::kMaxRows), as "package 0 (Forest)
  // level 3: bubble (2,100) is in row 100, past the 100 rows of level data"; none when all keep to them.
  // The board refuses such bubbles, so data holding one is refused whole.
  std::optional<std::string> CheckLevelRows() const;

  // The record holders in the order a load creates them: the user data, then each package followed by
  // its levels.
  template <class F>
  void ForEachHolder(F&& f) const {
    if (userdata) f(*userdata);
    for (const auto& package : packages) {
      if (!package) continue;
      f(*package);
      for (const auto& level : package->levels)
        if (level) f(*level);
    }
  }

  template <class D>
  static void DescribeMembers(D& d) {
    d.FullName("Data.Root");
    d.Field("userdata", &Root::userdata).Number(1);
    d.Field("packages", &Root::packages).Number(2).FileLink("packages");
    d.Field("weekendQuests", &Root::weekendQuests).Number(3).FileLink("weekendQuests");
  }
};

}  // namespace Data
