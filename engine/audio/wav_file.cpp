/*
 * Turns 16-bit samples into a complete WAV image in memory and back. Encode sizes its buffer once
 * and walks a single write pointer through it, each Put helper handing back the position after
 * what it wrote. Decode walks the chunk list instead of relying on fixed offsets, and it needs the
 * format chunk before the samples. Both directions build numbers byte by byte, so the host's byte
 * order doesn't matter.
 */
#include "engine/audio/wav_file.h"

#include <cstring>

namespace engine {
namespace {

// Writes into a buffer sized up front: a WAV header is a fixed 44 bytes.
uint8_t* Put32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) *p++ = static_cast<uint8_t>(v >> (8 * i));
  return p;
}
uint8_t* Put16(uint8_t* p, uint16_t v) {
  *p++ = static_cast<uint8_t>(v);
  *p++ = static_cast<uint8_t>(v >> 8);
  return p;
}
uint8_t* PutTag(uint8_t* p, const char (&tag)[5]) {
  std::memcpy(p, tag, 4);
  return p + 4;
}

uint32_t Get32(const uint8_t* p) {
  // Each byte is widened before the shift, since shifting a promoted int by 24 could run into the
  // sign bit.
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}
uint16_t Get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
bool Is(const uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

}  // namespace

std::vector<uint8_t> WavFile::Encode(std::span<const int16_t> samples, int sampleRate, int channels) {
  if (channels < 1) channels = 1;
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> out(44 + static_cast<size_t>(dataBytes));
  uint8_t* p = out.data();
  p = PutTag(p, "RIFF");
  // The size field leaves out the tag and itself, 8 of the 44 header bytes, hence 36 plus the
  // samples.
  p = Put32(p, 36 + dataBytes);
  p = PutTag(p, "WAVE");
  p = PutTag(p, "fmt ");
  p = Put32(p, 16);
  p = Put16(p, 1);  // PCM
  p = Put16(p, static_cast<uint16_t>(channels));
  p = Put32(p, static_cast<uint32_t>(sampleRate));
  p = Put32(p, static_cast<uint32_t>(sampleRate * channels * 2));
  p = Put16(p, static_cast<uint16_t>(channels * 2));
  p = Put16(p, 16);
  p = PutTag(p, "data");
  p = Put32(p, dataBytes);
  for (int16_t v : samples) p = Put16(p, static_cast<uint16_t>(v));
  return out;
}

std::optional<WavFile::Pcm> WavFile::Decode(std::span<const uint8_t> bytes) {
  if (bytes.size() < 12 || !Is(bytes.data(), "RIFF") || !Is(bytes.data() + 8, "WAVE")) return std::nullopt;
  Pcm pcm;
  bool haveFormat = false;
  size_t at = 12;
  while (bytes.size() - at >= 8) {
    const uint8_t* chunk = bytes.data() + at;
    const size_t size = Get32(chunk + 4);
    const size_t body = at + 8;
    // Compared by subtraction, so a huge claimed size can't wrap an addition.
    if (size > bytes.size() - body) return std::nullopt;  // claims more than there is
    if (Is(chunk, "fmt ")) {
      if (size < 16) return std::nullopt;
      const uint8_t* f = bytes.data() + body;
      if (Get16(f) != 1 || Get16(f + 14) != 16) return std::nullopt;  // 16-bit PCM only
      pcm.channels = Get16(f + 2);
      pcm.sampleRate = static_cast<int>(Get32(f + 4));
      if (pcm.channels < 1 || pcm.sampleRate < 1) return std::nullopt;
      haveFormat = true;
    } else if (Is(chunk, "data")) {
      if (!haveFormat) return std::nullopt;
      const size_t frameBytes = static_cast<size_t>(pcm.channels) * 2;
      // Dividing first drops a partial last frame: 10 bytes of stereo give 10 / 4 = 2 frames, so 4
      // samples.
      const size_t count = size / frameBytes * pcm.channels;
      pcm.samples.resize(count);
      const uint8_t* d = bytes.data() + body;
      for (size_t i = 0; i < count; ++i) pcm.samples[i] = static_cast<int16_t>(Get16(d + 2 * i));
      return pcm;
    }
    at = body + size + (size & 1);  // chunks are padded to an even length
    // A missing pad byte puts the position one past the end, and the loop's unsigned subtraction
    // would then wrap.
    if (at > bytes.size()) break;
  }
  return std::nullopt;
}

}  // namespace engine
