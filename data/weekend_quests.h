/*
 * Groups the bubbles to collect with the stages of one quest set and describes them as numbered
 * fields.
 */
#pragma once
// One weekend collection quest set: the bubbles to collect and its stages.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/collect_block.h"
#include "data/weekend_quest.h"

namespace Data {

struct WeekendQuests {
  int32_t index = 0;
  std::optional<std::string> name;
  std::vector<CollectBlock> collectBlocks;
  std::vector<WeekendQuest> quests;

  template <class D>
  static void DescribeMembers(D& d) {
    d.FullName("Data.WeekendQuests");
    // The number identifies the field in the data file, so a member can be renamed freely but must
    // keep its number for existing files to be read.
    d.Field("index", &WeekendQuests::index).Number(1);
    d.Field("name", &WeekendQuests::name).Number(2);
    d.Field("collectBlocks", &WeekendQuests::collectBlocks).Number(3);
    d.Field("quests", &WeekendQuests::quests).Number(4);
  }
  bool operator==(const WeekendQuests&) const = default;
};

}  // namespace Data
