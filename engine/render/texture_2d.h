#pragma once
// An image in memory: width x height pixels of 8-bit RGBA, row 0 at the bottom. Writes become
// visible to the renderer with Apply(), which bumps the version a backend re-uploads on.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace engine {

enum class TextureFormat { RGBA32, ARGB32 };

class Texture2D {
 public:
  // Sizes below one pixel are raised to one. New pixels are transparent black.
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);
  static std::shared_ptr<Texture2D> Create(int width, int height, TextureFormat format = TextureFormat::RGBA32,
                                           bool mipChain = false);

  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  int mipmapCount() const { return mipChain_ ? mipCount_ : 1; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Coordinates outside the texture read the nearest edge pixel; writes outside it are ignored.
  Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
  Color32 GetPixel32(int x, int y) const;
  void SetPixel(int x, int y, Color c) { SetPixel32(x, y, c.ToColor32()); }
  void SetPixel32(int x, int y, Color32 c);
  std::vector<Color32> GetPixels32() const { return pixels_; }
  std::vector<Color> GetPixels() const;
  // An array of the wrong length is refused with an error and changes nothing.
  bool SetPixels32(const std::vector<Color32>& pixels);
  bool SetPixels(const std::vector<Color>& pixels);
  const Color32* data() const { return pixels_.data(); }
  // Copies the pixels of `source` (whole pixels, origin bottom left) of the active render target to
  // (destX, destY) here; what lies outside either image is left out. Without an active target it
  // logs an error and changes nothing. Apply() makes the copy visible.
  void ReadPixels(const Rect& source, int destX, int destY);

  void Apply() { ++version_; }
  uint64_t version() const { return version_; }

 private:
  int width_, height_;
  TextureFormat format_;
  bool mipChain_;
  int mipCount_ = 1;
  std::string name_;
  std::vector<Color32> pixels_;
  uint64_t version_ = 0;
};

}  // namespace engine
