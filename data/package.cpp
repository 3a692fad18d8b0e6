#include "data/package.h"

#include <limits>

namespace Data {

int32_t Package::StarCount() {
  // Records come from the store; a tampered one must not overflow the total.
  int64_t stars = 0;
  for (const auto& level : levels)
    if (level) stars += level->record().starCount;
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(stars > kMax ? kMax : stars < kMin ? kMin : stars);
}

}  // namespace Data
