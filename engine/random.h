#pragma once
// The one injectable random source of the game.

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class Random {
 public:
  // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Uniform float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // Uniform float in [0, 1].
  static float value();
  static uint32_t NextUInt();
  static void InitState(uint32_t seed);
  // Replaces the generator (tests script their draws); an empty function restores the engine's own.
  static void SetSource(std::function<uint32_t()> source);
  // A version-4 GUID as 36 lower-case characters with hyphens.
  static std::string NewGuid();
};

}  // namespace engine
