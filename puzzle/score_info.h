#pragma once
// The score sheet of one loaded level: score and stars, the combo counters, this turn's pop and drop
// sums with their positions, and the in-flight set of bubbles whose pop has not reported yet. Handed to
// the clear popup when the level is cleared.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/vector3.h"

class BubbleHandler;

class ScoreInfo {
 public:
  std::array<int32_t, 11> popComboMultiple{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};  // not read by the puzzle
  std::array<int32_t, 4> dropComboMultiple{0, 2, 4, 6};                         // not read by the puzzle
  int32_t score = 0;
  int32_t star = 0;
  int32_t popCombo = -1;         // popping turns in a row minus 1; -1 after a turn without a pop
  int32_t boosterPopCombo = -1;  // beam gauge: popping ordinary shots in a row minus 1
  int32_t dropCombo = 1;
  int32_t dropCount = 0;  // fire gauge
  int32_t popScore = 0;   // this turn
  int32_t dropScore = 0;  // this turn
  int32_t comboScore = 1;
  std::vector<engine::Vector3> popComboPositions;
  std::vector<engine::Vector3> dropComboPositions;
  // Pooled views taken this turn; the Match phase waits until every one has reported and left.
  std::vector<BubbleHandler*> matchBubbles;
};
