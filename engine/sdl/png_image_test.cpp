/*
 * Tests the PNG code in both directions: a round trip through a real file, a fixed file from
 * another encoder, damaged bytes and an unwritable path. The fixed file matters because Encode()
 * writes only unfiltered rows, so a round trip never reaches the other filter branches in
 * Decode(). Failure cases compare the reason as well as the refusal.
 */
#include "engine/sdl/png_image.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace engine::sdl {
namespace {

// Each channel follows its own formula, so swapped channels, rows or columns would show. Alpha
// runs from 255 down to 175, which catches an alpha that is dropped.
TEST(PngImage, WhatIsWrittenReadsBackPixelForPixel) {
  PngImage img(5, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x)
      img.Set(x, y, Color32(static_cast<uint8_t>(x * 50), static_cast<uint8_t>(y * 100), static_cast<uint8_t>(x ^ y), static_cast<uint8_t>(255 - x * 20)));
  // The process id keeps test runs going on at the same time off each other's file.
  auto path = std::filesystem::temp_directory_path() / ("gw-png-" + std::to_string(::getpid()) + ".png");
  std::string error;
  ASSERT_TRUE(img.Save(path.string(), &error)) << error;
  auto back = PngImage::Load(path.string(), &error);
  // Removed before the assertions, so a failed load leaves no file behind.
  std::filesystem::remove(path);
  ASSERT_TRUE(back) << error;
  ASSERT_EQ(back->width(), 5);
  ASSERT_EQ(back->height(), 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(back->At(x, y), img.At(x, y)) << x << "," << y;
}

// An RGB file made elsewhere, one row per row filter (sub, up, average, Paeth).
TEST(PngImage, ReadsEveryRowFilter) {
  const std::vector<uint8_t> file = {
      0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
      0x00, 0x03, 0x00, 0x00, 0x00, 0x04, 0x08, 0x02, 0x00, 0x00, 0x00, 0xc4, 0x4f, 0x12, 0x50, 0x00, 0x00, 0x00,
      0x31, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xe4, 0x3a, 0x21, 0xf7, 0xc1, 0x36, 0x89, 0x97, 0xa9, 0x9d,
      0x29, 0x2a, 0xeb, 0x37, 0xdb, 0xaf, 0xc6, 0xe0, 0xb5, 0x6a, 0xcc, 0xef, 0x35, 0xc3, 0x77, 0x1c, 0x61, 0x28,
      0x28, 0xbb, 0xc2, 0x72, 0x6f, 0xef, 0x9c, 0x46, 0x47, 0x45, 0x7e, 0x36, 0x46, 0x00, 0x39, 0x77, 0x0f, 0x5b,
      0xf7, 0x7d, 0x77, 0xcb, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
  // Rows after the first are rebuilt from the row above, so a mistake in one filter can also show
  // in the rows below it.
  const Color32 expected[4][3] = {{{10, 200, 30}, {250, 5, 128}, {7, 7, 7}},
                                  {{100, 50, 25}, {0, 255, 1}, {90, 180, 45}},
                                  {{33, 66, 99}, {200, 100, 50}, {1, 2, 3}},
                                  {{255, 255, 255}, {128, 64, 32}, {16, 8, 4}}};
  std::string error;
  auto img = PngImage::Decode(file, &error);
  ASSERT_TRUE(img) << error;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(img->At(x, y), expected[y][x]) << x << "," << y;
}

TEST(PngImage, RefusesDamagedFilesAndSaysWhy) {
  std::vector<uint8_t> good = PngImage(2, 2).Encode();
  // Each case changes its own copy of the good file, so the damage does not add up.
  auto damaged = [&](auto change) {
    std::vector<uint8_t> b = good;
    change(b);
    return b;
  };
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    std::string error;
  };
  // Byte 20 is the first byte of the height: 8 of signature, 8 of length and type, 4 of width come
  // before it. The checksum is tested before the header is read, so that is the error expected,
  // not one about size. Cutting 20 bytes removes the 12-byte IEND chunk and the last 8 of IDAT,
  // whose stated length then runs past the end.
  const Case cases[] = {
      {"empty", {}, "not a PNG file"},
      {"signature", damaged([](auto& b) { b[1] = 'Q'; }), "not a PNG file"},
      {"checksum", damaged([](auto& b) { b[20] ^= 1; }), "bad chunk checksum"},
      {"truncated", damaged([](auto& b) { b.resize(b.size() - 20); }), "truncated chunk"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(PngImage::Decode(c.bytes, &error)) << c.what;
    EXPECT_EQ(error, c.error) << c.what;
  }
}

TEST(PngImage, AFileThatCannotBeWrittenIsAFailure) {
  std::string error;
  EXPECT_FALSE(PngImage(1, 1).Save("/nonexistent-dir/shot.png", &error));
  // Only the start of the message is matched, as the system's own error text follows it.
  EXPECT_NE(error.find("cannot write '/nonexistent-dir/shot.png'"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine::sdl
