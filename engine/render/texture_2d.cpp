/*
 * Keeps an image as one row-major array, with pixel (x, y) at y * width + x, and guards each
 * access by clamping, skipping or refusing what does not fit. Whole-image writes must match the
 * pixel count exactly, while ReadPixels copies a clipped block from the active render target.
 * These writes leave the version alone, so a caller finishes a batch of them with Apply().
 */
#include "engine/render/texture_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/render/render_texture.h"

namespace engine {
namespace {

// A whole image's pixels or nothing: the wrong length is refused with an error naming the call.
bool LengthFits(const char* call, size_t given, int width, int height) {
  // Widening before the multiplication keeps the product from overflowing an int.
  if (given == static_cast<size_t>(width) * height) return true;
  Log::Error(std::string(call) + ": " + std::to_string(given) + " pixels given for a " + std::to_string(width) + "x" +
             std::to_string(height) + " texture");
  return false;
}

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : width_(std::max(1, width)), height_(std::max(1, height)), format_(format), mipChain_(mipChain) {
  pixels_.assign(static_cast<size_t>(width_) * height_, Color32(0, 0, 0, 0));
  // Counts the halvings of the longer side down to one: 8 x 4 goes through 8, 4 and 2, which gives
  // 4 levels. The count is made even without a mip chain, when mipmapCount() reports 1 instead.
  for (int s = std::max(width_, height_); s > 1; s /= 2) ++mipCount_;
}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, TextureFormat format, bool mipChain) {
  return std::make_shared<Texture2D>(width, height, format, mipChain);
}

Color32 Texture2D::GetPixel32(int x, int y) const {
  // Clamping needs an upper limit of at least 0, which holds because the constructor raises both
  // sides to one or more.
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Texture2D::SetPixel32(int x, int y, Color32 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * width_ + x] = c;
}

std::vector<Color> Texture2D::GetPixels() const {
  std::vector<Color> out;
  out.reserve(pixels_.size());
  for (Color32 p : pixels_) out.push_back(p.ToColor());
  return out;
}

bool Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
  if (!LengthFits("Texture2D.SetPixels32", pixels.size(), width_, height_)) return false;
  pixels_ = pixels;
  return true;
}

bool Texture2D::SetPixels(const std::vector<Color>& pixels) {
  if (!LengthFits("Texture2D.SetPixels", pixels.size(), width_, height_)) return false;
  // The length check has shown that both arrays are equally long, so the pixels are converted in
  // place.
  for (size_t i = 0; i < pixels.size(); ++i) pixels_[i] = pixels[i].ToColor32();
  return true;
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
  const std::shared_ptr<RenderTexture>& from = RenderTexture::active();
  if (!from) {
    Log::Error("Texture2D.ReadPixels: no render target is active");
    return;
  }
  const Texture2D& src = *from->texture();
  // Rounds to the nearest whole pixel, halves away from zero, so 1.5 becomes 2. A width or height
  // that rounds to zero or less copies nothing.
  const int sx = static_cast<int>(std::lround(source.x)), sy = static_cast<int>(std::lround(source.y));
  const int w = static_cast<int>(std::lround(source.width)), h = static_cast<int>(std::lround(source.height));
  for (int y = 0; y < h; ++y) {
    const int fy = sy + y, ty = destY + y;
    if (fy < 0 || fy >= src.height_ || ty < 0 || ty >= height_) continue;
    for (int x = 0; x < w; ++x) {
      const int fx = sx + x, tx = destX + x;
      // Each pixel is tested against both images, so clipping one side keeps the rest aligned:
      // with destX -2 and a width of 5, the first two columns are skipped and source columns sx +
      // 2 to sx + 4 land in 0 to 2.
      if (fx < 0 || fx >= src.width_ || tx < 0 || tx >= width_) continue;
      pixels_[static_cast<size_t>(ty) * width_ + tx] = src.pixels_[static_cast<size_t>(fy) * src.width_ + fx];
    }
  }
}

}  // namespace engine
