#pragma once
// A seeded random generator whose sequence is reproducible from its seed: the classic C runtime
// linear congruential generator, kept on a 64-bit state.

#include <cstdint>

namespace Hollyfen {

class MSRandom {
 public:
  // Seeded from the clock: whole local seconds since 1970-01-01.
  MSRandom();
  explicit MSRandom(int64_t seed) : seed(seed) {}

  // A draw in [0, 32767].
  int Next();
  // The same draw as a 64-bit value.
  int64_t RandomTable();
  // The draw reduced modulo max; the draw itself when max is 0.
  int Next(int max);
  // min + the draw reduced modulo (max - min); min when the range is empty.
  int Next(int min, int max);

  int64_t seed;
};

}  // namespace Hollyfen
