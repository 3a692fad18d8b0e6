#pragma once
// One side of a match: the data it announced when it got ready, whether it is ready, and its answer to
// a rematch (0 none yet, 1 yes, 2 no).

#include <cstdint>

#include "platform/match_value.h"

namespace Hollyfen {

struct MatchUser {
  MatchValue userData;
  bool ready = false;
  int32_t rematchAnswer = 0;
};

}  // namespace Hollyfen
