#pragma once
// An 8-bit RGBA image (row 0 at the top) that reads and writes PNG files: screenshots, and the
// tests that look at them. Writing uses no filter and zlib; reading takes any 8-bit grey, RGB or
// RGBA file without interlacing, which covers what we write and what common tools save.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"

namespace engine::sdl {

class PngImage {
 public:
  PngImage() = default;
  PngImage(int width, int height);  // transparent black

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  // Coordinates outside the image read transparent black; writes outside it are ignored.
  Color32 At(int x, int y) const;
  void Set(int x, int y, Color32 c);
  Color32* data() { return pixels_.data(); }
  const Color32* data() const { return pixels_.data(); }

  std::vector<uint8_t> Encode() const;
  // None for anything that is not a PNG we can read (the reason goes to `error`).
  static std::optional<PngImage> Decode(const std::vector<uint8_t>& bytes, std::string* error = nullptr);

  // False with the reason in `error` when the file cannot be written whole.
  bool Save(const std::string& path, std::string* error = nullptr) const;
  static std::optional<PngImage> Load(const std::string& path, std::string* error = nullptr);

 private:
  int width_ = 0, height_ = 0;
  std::vector<Color32> pixels_;
};

}  // namespace engine::sdl
