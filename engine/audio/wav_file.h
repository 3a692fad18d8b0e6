#pragma once
// The RIFF/WAVE container for 16-bit PCM: what the sound tool writes and what clips are read from.
// Reading checks every size against the bytes it was given, so a damaged file is refused, never overread.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class WavFile {
 public:
  struct Pcm {
    int sampleRate = 0;
    int channels = 0;
    std::vector<int16_t> samples;  // interleaved when there is more than one channel

    size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
    float seconds() const {
      return sampleRate > 0 ? static_cast<float>(frames()) / static_cast<float>(sampleRate) : 0.0f;
    }
  };

  static std::vector<uint8_t> Encode(std::span<const int16_t> samples, int sampleRate, int channels = 1);
  // None for anything but well-formed 16-bit PCM.
  static std::optional<Pcm> Decode(std::span<const uint8_t> bytes);
};

}  // namespace engine
