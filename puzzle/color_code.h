#pragma once
// The rules of a bubble's colour code `c`: 0 to 5 one colour, 99 a random colour of the level (the board
// builder resolves it), 10 to 98 two colours on a Normal bubble (low digit, high digit), 100 and above
// invalid.

#include <cstdint>

#include "puzzle/bubble_type.h"

struct ColorCode {
  static constexpr int32_t kRandom = 99;
  static constexpr int32_t kColorCount = 6;
  static constexpr int32_t kInvalidFrom = 100;

  static constexpr bool IsSingle(int32_t c) { return c >= 0 && c < kColorCount; }
  static constexpr bool IsRandom(int32_t c) { return c == kRandom; }
  static constexpr bool IsValid(int32_t c) { return c >= 0 && c < kInvalidFrom; }
  // Only a Normal bubble carries two colours; on any other kind the code is compared as a whole.
  static constexpr bool IsTwoColor(int32_t c, int32_t kind) {
    return kind == Code(BubbleType::Normal) && c >= 10 && c < kRandom;
  }
  static constexpr int32_t Low(int32_t c) { return c % 10; }
  static constexpr int32_t High(int32_t c) { return c / 10; }
  // The code of two colours as the board builder writes it: the smaller one is the low digit.
  static constexpr int32_t TwoColor(int32_t a, int32_t b) { return a < b ? a + b * 10 : b + a * 10; }
};
