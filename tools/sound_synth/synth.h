#pragma once
// A small synthesiser for the game's own sounds: tones with pitch sweeps, filtered noise and simple
// envelopes, mixed into mono buffers. Deterministic, so every build makes the same clips.

#include <cstdint>
#include <vector>

namespace soundsynth {

inline constexpr int kSampleRate = 22050;

enum class Wave { Sine, Triangle, Square, Saw };

struct Envelope {
  float attack = 0.005f;  // seconds to full level
  float decay = 0.0f;     // exponential fall per second after the attack (0: none)
  float release = 0.01f;  // seconds of fade at the end, so nothing clicks
};

class Buffer {
 public:
  explicit Buffer(float seconds);

  float seconds() const { return static_cast<float>(data_.size()) / kSampleRate; }
  // Sounds that run past the end wrap round to the start, for clips that loop.
  void SetWrap(bool wrap) { wrap_ = wrap; }

  // A tone from `from` to `to` Hz (an exponential sweep), starting at `at` seconds.
  void Tone(float at, float seconds, float from, float to, Wave wave, float level, Envelope env = {},
            float vibratoHz = 0, float vibratoDepth = 0);
  // Noise through a one-pole low-pass whose cut-off sweeps from `from` to `to` Hz.
  void Noise(float at, float seconds, float from, float to, float level, Envelope env = {});
  // Scales so that the loudest sample reaches `peak` (0..1).
  void Normalize(float peak);
  std::vector<int16_t> Samples() const;

 private:
  void Add(long index, float value);
  std::vector<float> data_;
  bool wrap_ = false;
  uint32_t noiseState_ = 0x9E3779B9u;
};

// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
float Note(int midi);

}  // namespace soundsynth
