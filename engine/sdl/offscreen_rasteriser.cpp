/*
 * Draws a list with an offscreen SDL renderer, reads the picture back and copies it into the
 * render target's texture, flipping the rows on the way.
 */
#include "engine/sdl/offscreen_rasteriser.h"

#include "engine/render/texture_2d.h"
#include "engine/sdl/sdl_renderer.h"

namespace engine::sdl {

// Constructor and destructor are defined here because the header only declares SdlRenderer, and
// unique_ptr needs the whole type to delete it.
OffscreenRasteriser::OffscreenRasteriser() = default;
OffscreenRasteriser::~OffscreenRasteriser() = default;

void OffscreenRasteriser::Install() { RenderTexture::SetRasteriser(std::make_shared<OffscreenRasteriser>()); }

bool OffscreenRasteriser::Draw(const DrawList& list, RenderTexture& target, std::string* error) {
  if (!renderer_ || width_ != target.width() || height_ != target.height()) {
    renderer_.reset();
    renderer_ = SdlRenderer::CreateOffscreen(target.width(), target.height(), error);
    if (!renderer_) return false;
    // The size is recorded only once a renderer exists; after a failure `renderer_` stays null, so
    // the next call tries again.
    width_ = target.width();
    height_ = target.height();
  }
  renderer_->Draw(list);
  std::optional<PngImage> picture = renderer_->ReadContent(error);
  if (!picture) return false;
  // The picture's rows run from the top, the texture's from the bottom.
  Texture2D& texture = *target.texture();
  const int w = picture->width(), h = picture->height();
  // With h = 32, picture row 0 lands in texture row 31.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) texture.SetPixel32(x, h - 1 - y, picture->At(x, y));
  texture.Apply();
  return true;
}

}  // namespace engine::sdl
