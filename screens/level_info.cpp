/*
 * Finds the following level by position, which relies on a level's `num` being its index in
 * `package->levels`.
 */
#include "screens/level_info.h"

#include <cstddef>

#include "data/package.h"

Data::Level* LevelInfo::NextLevel(Data::Package* package, const Data::Level* level) {
  if (!package || !level || level->num < 0) return nullptr;
  const size_t next = static_cast<size_t>(level->num) + 1;
  return next < package->levels.size() ? package->levels[next].get() : nullptr;
}
