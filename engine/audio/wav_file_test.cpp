/*
 * Checks the WAV writer and reader against each other, first on whole round trips and then on a
 * table of files that are mostly spoiled in one way each. Every table row starts from a fresh
 * encoding of the same three samples, so damage can't carry over between rows.
 */
#include "engine/audio/wav_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(WavFileTest, WhatIsWrittenReadsBackSampleForSample) {
  // Both ends of the 16-bit range and -1 show that the sign survives the trip through unsigned
  // bytes.
  const std::vector<int16_t> mono = {0, 1, -1, 32767, -32768, 1234};
  auto pcm = WavFile::Decode(WavFile::Encode(mono, 22050));
  ASSERT_TRUE(pcm);
  EXPECT_EQ(pcm->sampleRate, 22050);
  EXPECT_EQ(pcm->channels, 1);
  EXPECT_EQ(pcm->samples, mono);

  const std::vector<int16_t> stereo(44100 * 2, 7);  // one second of two channels
  pcm = WavFile::Decode(WavFile::Encode(stereo, 44100, 2));
  ASSERT_TRUE(pcm);
  EXPECT_EQ(pcm->frames(), 44100u);
  EXPECT_FLOAT_EQ(pcm->seconds(), 1.0f);
}

// Offsets into what Encode writes: "fmt " body at 20, bits per sample at 34, "data" at 36, its size at 40.
void Set16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}
void Set32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

TEST(WavFileTest, ADamagedOrForeignFileIsRefusedAndAnUnknownChunkSkipped) {
  struct Case {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> damage;
    bool readable;
  };
  // The undamaged file is 44 + 6 = 50 bytes. Cutting 3 leaves 47 while the data size still says 6,
  // so the reader must refuse it.
  const std::vector<Case> cases = {
      {"as written", [](auto&) {}, true},
      {"empty", [](auto& b) { b.clear(); }, false},
      {"not RIFF", [](auto& b) { std::memcpy(b.data(), "RIFX", 4); }, false},
      {"cut inside the samples", [](auto& b) { b.resize(b.size() - 3); }, false},
      {"data claims four gigabytes", [](auto& b) { Set32(b, 40, 0xFFFFFFFFu); }, false},
      {"8-bit samples", [](auto& b) { Set16(b, 34, 8); }, false},
      {"compressed", [](auto& b) { Set16(b, 20, 2); }, false},
      {"no channels", [](auto& b) { Set16(b, 22, 0); }, false},
      {"no data chunk", [](auto& b) { b.resize(36); }, false},
      {"a data chunk before the format", [](auto& b) { std::memcpy(b.data() + 12, "data", 4); }, false},
      {"an odd-sized chunk before the samples",
       [](auto& b) {
         // The size says 3 but four body bytes follow, the last being padding. The reader has to
         // step 8 + 3 + 1 = 12 bytes to land on the data chunk.
         const uint8_t list[] = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
         b.insert(b.begin() + 36, std::begin(list), std::end(list));
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> bytes = WavFile::Encode(std::vector<int16_t>{5, -5, 9}, 8000);
    c.damage(bytes);
    auto pcm = WavFile::Decode(bytes);
    EXPECT_EQ(pcm.has_value(), c.readable);
    // Guards the dereference, so a wrong refusal fails the check above without crashing the test.
    if (pcm && c.readable) {
      EXPECT_EQ(pcm->samples, (std::vector<int16_t>{5, -5, 9}));
    }
  }
}

}  // namespace
}  // namespace engine
