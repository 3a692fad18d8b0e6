#pragma once
// The engine's render backend for a window: builds each frame's draw list as the headless backend
// does, then rasterises it through the window's renderer and presents it (waiting for the display's
// refresh when vsync is on).

#include "engine/render/draw_list_backend.h"

namespace engine::sdl {

class SdlRenderer;

class SdlRenderBackend : public DrawListBackend {
 public:
  explicit SdlRenderBackend(SdlRenderer& renderer) : renderer_(renderer) {}

 protected:
  void Present(const DrawList& frame) override;

 private:
  SdlRenderer& renderer_;
};

}  // namespace engine::sdl
