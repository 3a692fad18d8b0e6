#pragma once
// One level of a package: the bubbles on its board at the start and its board condition. Owns the
// level's progress record, stored under the key the data file gives the level.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/board_condition.h"
#include "data/bubble.h"
#include "data/context_holder.h"
#include "data/level_record.h"

namespace Data {

class Level : public ContextHolder<Level, LevelRecord> {
 public:
  // Level data keeps its bubbles within the first rows of the board, the rows a fresh board holds.
  static constexpr int32_t kMaxRows = 100;

  std::optional<std::string> key;
  int32_t num = 0;  // position in its package
  std::vector<Bubble> bubbles;
  // Every level owns its own; a level without one in the file keeps the constructor's (40 moves).
  BoardCondition boardCondition;
  int32_t d = 0;            // difficulty grade
  int32_t levelNumber = 0;  // running number over all packages from 0; set after loading, not stored

  template <class D>
  static void DescribeMembers(D& d) {
    d.FullName("Data.Level");
    d.Field("key", &Level::key).Number(100);
    d.Field("num", &Level::num).Number(1);
    d.Field("bubbles", &Level::bubbles).Number(2);
    d.Field("boardCondition", &Level::boardCondition).Number(3);
    d.Field("d", &Level::d).Number(4);
    d.Field("levelNumber", &Level::levelNumber);
  }
};

}  // namespace Data
