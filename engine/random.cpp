/*
 * Draws all its numbers from one process-wide source behind a mutex: a custom function when one is
 * set, otherwise a Mersenne Twister. Ranges, floats and GUIDs are all built on NextUInt, so a
 * scripted source decides them too.
 */
#include "engine/random.h"

#include <mutex>
#include <random>

#include "engine/engine.h"

namespace engine {
namespace {

struct Source {
  std::mutex mutex;
  std::mt19937 gen{std::random_device{}()};
  std::function<uint32_t()> custom;
};

Source& Src() {
  static Source s;
  return s;
}

}  // namespace

uint32_t Random::NextUInt() {
  Source& s = Src();
  std::lock_guard lock(s.mutex);
  // The custom source runs with the mutex held, so it must not draw from Random itself.
  if (s.custom) return s.custom();
  return s.gen();
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened to 64 bits because INT_MIN to INT_MAX spans 4294967295, more than an int holds.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<int64_t>(NextUInt() % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

float Random::value() { return static_cast<float>(NextUInt() / 4294967295.0); }

void Random::InitState(uint32_t seed) {
  Source& s = Src();
  std::lock_guard lock(s.mutex);
  s.gen.seed(seed);
}

void Random::SetSource(std::function<uint32_t()> source) {
  Source& s = Src();
  std::lock_guard lock(s.mutex);
  s.custom = std::move(source);
}

std::string Random::NewGuid() {
  uint8_t b[16];
  for (int i = 0; i < 16; i += 4) {
    uint32_t v = NextUInt();
    for (int k = 0; k < 4; ++k) b[i + k] = static_cast<uint8_t>(v >> (8 * k));
  }
  // Puts version 4 in the high four bits: 0xab becomes 0x4b.
  b[6] = static_cast<uint8_t>((b[6] & 0x0f) | 0x40);
  b[8] = static_cast<uint8_t>((b[8] & 0x3f) | 0x80);
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
    out += hex[b[i] >> 4];
    out += hex[b[i] & 15];
  }
  return out;
}

}  // namespace engine
