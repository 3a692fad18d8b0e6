#include "data/package.h"

#include <algorithm>
#include <limits>

namespace Data {

int32_t Package::StarCount() {
  // Records come from the store; a tampered one must not overflow the total.
  int64_t stars = 0;
  for (const auto& level : levels)
    if (level) stars += level->record().starCount;
  using Limits = std::numeric_limits<int32_t>;
  return static_cast<int32_t>(std::clamp<int64_t>(stars, Limits::min(), Limits::max()));
}

}  // namespace Data
