#pragma once
// The six bubble colours, numbered as a bubble's colour code names them.

#include <cstdint>

enum class BubbleColor : int32_t {
  Red = 0,
  Green = 1,
  Blue = 2,
  Orange = 3,
  Pink = 4,
  Sky = 5,
};

constexpr int32_t Code(BubbleColor c) { return static_cast<int32_t>(c); }
