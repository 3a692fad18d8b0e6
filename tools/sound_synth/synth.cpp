/*
 * Generates tones and noise sample by sample and mixes them into a float buffer. Tone and Noise
 * shape each sample with Level and hand it to Add, which sums it into what is already there, so
 * sounds can overlap freely. The sum may pass 1 while mixing; Normalize brings it into range, and
 * Samples converts it last.
 */
#include "sound_synth/synth.h"

#include <algorithm>
#include <cmath>

namespace soundsynth {
namespace {

constexpr float kTwoPi = 6.28318530718f;

// Band-limited enough at our pitches: a few harmonics rather than hard edges, which would alias.
float Shape(Wave wave, float phase) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(phase);
    case Wave::Triangle:
      return std::sin(phase) - std::sin(3 * phase) / 9 + std::sin(5 * phase) / 25;
    case Wave::Square:
      return std::sin(phase) + std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5 + std::sin(7 * phase) / 7;
    case Wave::Saw:
      return std::sin(phase) - std::sin(2 * phase) / 2 + std::sin(3 * phase) / 3 - std::sin(4 * phase) / 4 +
             std::sin(5 * phase) / 5;
  }
  return 0;
}

// The product of attack, decay and release. A zero attack, decay or release leaves its factor at
// 1.
float Level(const Envelope& env, float t, float length) {
  float a = env.attack > 0 ? std::min(1.0f, t / env.attack) : 1.0f;
  float d = env.decay > 0 ? std::exp(-env.decay * std::max(0.0f, t - env.attack)) : 1.0f;
  float r = env.release > 0 ? std::clamp((length - t) / env.release, 0.0f, 1.0f) : 1.0f;
  return a * d * r;
}

}  // namespace

float Note(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

Buffer::Buffer(float seconds) : data_(static_cast<size_t>(std::max(0.0f, seconds) * kSampleRate), 0.0f) {}

void Buffer::Add(long index, float value) {
  const long n = static_cast<long>(data_.size());
  if (n == 0) return;
  // An empty buffer has returned by now, so this never divides by zero. A negative index stays
  // negative and is dropped below.
  if (wrap_) index %= n;
  if (index >= 0 && index < n) data_[index] += value;
}

void Buffer::Tone(float at, float seconds, float from, float to, Wave wave, float level, Envelope env,
                  float vibratoHz, float vibratoDepth) {
  const long start = std::lround(at * kSampleRate);
  const long count = std::lround(seconds * kSampleRate);
  // from must not be zero. The sweep is even in pitch: 1000 to 4000 Hz passes 2000 halfway.
  const float ratio = to / from;
  float phase = 0;
  for (long i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    float f = from * std::pow(ratio, t / seconds);
    if (vibratoHz > 0) f *= 1 + vibratoDepth * std::sin(kTwoPi * vibratoHz * t);
    // Phase is accumulated so that a changing frequency bends the wave without jumps.
    phase += kTwoPi * f / kSampleRate;
    if (phase > kTwoPi) phase -= kTwoPi;
    Add(start + i, level * Level(env, t, seconds) * Shape(wave, phase));
  }
}

void Buffer::Noise(float at, float seconds, float from, float to, float level, Envelope env) {
  const long start = std::lround(at * kSampleRate);
  const long count = std::lround(seconds * kSampleRate);
  const float ratio = to / from;
  float low = 0;
  for (long i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    // The xorshift state carries over between calls, so successive bursts in a buffer differ. It
    // must never be zero, or it would stay zero.
    noiseState_ ^= noiseState_ << 13;
    noiseState_ ^= noiseState_ >> 17;
    noiseState_ ^= noiseState_ << 5;
    const float white = static_cast<float>(noiseState_) / 2147483648.0f - 1.0f;
    const float cutoff = from * std::pow(ratio, t / seconds);
    const float k = 1.0f - std::exp(-kTwoPi * cutoff / kSampleRate);
    low += k * (white - low);
    Add(start + i, level * Level(env, t, seconds) * low);
  }
}

void Buffer::Normalize(float peak) {
  float loudest = 0;
  for (float v : data_) loudest = std::max(loudest, std::fabs(v));
  // A silent buffer is left alone to avoid dividing by zero.
  if (loudest <= 0) return;
  const float scale = peak / loudest;
  for (float& v : data_) v *= scale;
}

std::vector<int16_t> Buffer::Samples() const {
  std::vector<int16_t> out(data_.size());
  for (size_t i = 0; i < data_.size(); ++i)
    out[i] = static_cast<int16_t>(std::lround(std::clamp(data_[i], -1.0f, 1.0f) * 32767.0f));
  return out;
}

}  // namespace soundsynth
