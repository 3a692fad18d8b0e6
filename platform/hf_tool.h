#pragma once
// The framework's static utility class: random integers (the engine's, or a reproducible seeded
// sequence), packed colours, and a device-stable index.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/color.h"

namespace Hollyfen {

class HFTool {
 public:
  // --- Random integers ---
  // [min, max): the engine's generator, or the seeded one while UseSeed is on. min == max answers it.
  static int Rand(int min, int max);
  static bool UseSeed();
  static void SetUseSeed(bool on);
  static int Seed();
  // Stores the state and turns UseSeed on.
  static void SetSeed(int seed);
  // One step of the seeded generator on the caller's own state; answers the draw in [0, 32767].
  static int MS_Rand(int& seed);
  // Calls action with every index of [beginIndex, endIndex] once, in random order, until it answers false.
  static void ExecuteForEachRandomIndex(int beginIndex, int endIndex, const std::function<bool(int)>& action);
  // A number in [0, max) that stays the same on this device: the ASCII byte sum of the advertising id
  // mod max (max 0 answers the sum).
  static int GetUniqueIndex(int max);
  // Where GetUniqueIndex reads the advertising id; the profile fills it at start-up.
  static void SetAdvertisingIdSource(std::function<std::string()> source);

  // --- Packed colours, 0xAARRGGBB ---
  static engine::Color32 UIntToColor(uint32_t color);
  static uint32_t ColorToUInt(engine::Color32 color);

  static void ResetForTests();
};

}  // namespace Hollyfen
