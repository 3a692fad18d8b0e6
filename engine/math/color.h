/*
 * Provides colour arithmetic in floats and conversion to and from a byte form that packs into one
 * 32-bit integer. Float operations do not clamp their results, so sums and scaled colours may
 * leave 0..1; the range is enforced when a colour is quantised to bytes. A packed integer becomes
 * a float colour by going through the byte type, and the same path is used in reverse.
 */
#pragma once
// Colours: float RGBA in 0..1 and packed 8-bit RGBA.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

// Declared early because the float type names it as a return type; the conversion body has to wait
// until the byte type is complete.
struct Color32;

struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 0.921568632f, 0.0156862754f, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Compares each channel with a tolerance of 1e-5, so small rounding differences do not matter.
  // Such equality is not transitive, which makes it unsuitable for hashing or as a sorting key.
  bool operator==(Color o) const {
    return std::fabs(r - o.r) < 1e-5f && std::fabs(g - o.g) < 1e-5f && std::fabs(b - o.b) < 1e-5f &&
           std::fabs(a - o.a) < 1e-5f;
  }
  bool operator!=(Color o) const { return !(*this == o); }

  static Color Lerp(Color x, Color y, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return LerpUnclamped(x, y, t);
  }
  // A t outside 0..1 extrapolates: going from 0.2 to 0.4 with t = 2 gives 0.6.
  static constexpr Color LerpUnclamped(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color32 ToColor32() const;
};

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 255;

  constexpr Color32() = default;
  constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color32&) const = default;
  constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  // 0xRRGGBBAA
  constexpr uint32_t ToRGBA() const {
    return (uint32_t(r) << 24) | (uint32_t(g) << 16) | (uint32_t(b) << 8) | uint32_t(a);
  }
  // Each cast keeps just the low eight bits, so the shifted value needs no mask.
  static constexpr Color32 FromRGBA(uint32_t v) {
    return {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
  }
};

constexpr Color32 Color::ToColor32() const {
  // Saturates out-of-range channels, then adds 0.5 so the truncating cast rounds to nearest: 0.5
  // becomes 127.5 + 0.5 = 128. Without the 0.5, a byte that came back from ToColor() slightly low
  // would drop by one.
  auto q = [](float v) { return static_cast<uint8_t>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); };
  return {q(r), q(g), q(b), q(a)};
}

}  // namespace engine
