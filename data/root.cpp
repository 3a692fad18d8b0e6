/*
 * Walks the packages to total stars, hand out numbers, find bubbles past the last row and count
 * levels. Null packages are skipped in each walk, and so are null levels where a walk goes down to
 * them, though both keep their place in the vectors.
 */
#include "data/root.h"

#include <algorithm>
#include <limits>

namespace Data {

int32_t Root::StarCount() {
  // Summed in 64 bits so that large package totals cannot overflow before the result is clamped to
  // the int32_t range.
  int64_t stars = 0;
  for (const auto& package : packages) {
    if (!package) continue;
    if (package->record().locked) break;
    stars += package->StarCount();
  }
  using Limits = std::numeric_limits<int32_t>;
  return static_cast<int32_t>(std::clamp<int64_t>(stars, Limits::min(), Limits::max()));
}

// Packages of 3 and 2 levels get level numbers 0 to 2 and 3 to 4. A null package still uses up an
// index, while a null level uses up no number.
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

std::optional<std::string> Root::CheckLevelRows() const {
  for (size_t p = 0; p < packages.size(); ++p) {
    if (!packages[p]) continue;
    const Package& package = *packages[p];
    // The message reports l, the position inside the package, which differs from levelNumber in
    // later packages.
    for (size_t l = 0; l < package.levels.size(); ++l) {
      if (!package.levels[l]) continue;
      for (const Bubble& b : package.levels[l]->bubbles)
        if (b.y >= Level::kMaxRows)
          return "package " + std::to_string(p) + " (" + package.name.value_or("") + ") level " + std::to_string(l) +
                 ": bubble (" + std::to_string(b.x) + "," + std::to_string(b.y) + ") is in row " +
                 std::to_string(b.y) + ", past the " + std::to_string(Level::kMaxRows) + " rows of level data";
    }
  }
  return std::nullopt;
}

size_t Root::LevelCount() const {
  size_t count = 0;
  for (const auto& package : packages)
    if (package)
      for (const auto& level : package->levels) count += level != nullptr;
  return count;
}

}  // namespace Data
