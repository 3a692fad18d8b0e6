#pragma once
// Draws render targets through an offscreen software renderer, so cameras render into textures in
// a window and headless alike, with no display. One renderer is kept and made again only when a
// target of another size comes, so rendering the same target again makes no new textures.

#include <memory>
#include <string>

#include "engine/render/render_texture.h"

namespace engine::sdl {

class SdlRenderer;

class OffscreenRasteriser : public RenderTexture::Rasteriser {
 public:
  OffscreenRasteriser();
  ~OffscreenRasteriser() override;

  // Makes one the engine's rasteriser for render targets.
  static void Install();

  bool Draw(const DrawList& list, RenderTexture& target, std::string* error) override;

 private:
  std::unique_ptr<SdlRenderer> renderer_;
  int width_ = 0, height_ = 0;
};

}  // namespace engine::sdl
