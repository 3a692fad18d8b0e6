#include "data/root.h"

#include <algorithm>
#include <limits>

namespace Data {

int32_t Root::StarCount() {
  int64_t stars = 0;
  for (const auto& package : packages) {
    if (!package) continue;
    if (package->record().locked) break;
    stars += package->StarCount();
  }
  using Limits = std::numeric_limits<int32_t>;
  return static_cast<int32_t>(std::clamp<int64_t>(stars, Limits::min(), Limits::max()));
}

void Root::NumberLevels() {
  int32_t number = 0;
  for (size_t i = 0; i < packages.size(); ++i) {
    Package* package = packages[i].get();
    if (!package) continue;
    package->index = static_cast<int32_t>(i);
    for (const auto& level : package->levels)
      if (level) level->levelNumber = number++;
  }
}

size_t Root::LevelCount() const {
  size_t count = 0;
  for (const auto& package : packages)
    if (package)
      for (const auto& level : package->levels) count += level != nullptr;
  return count;
}

}  // namespace Data
