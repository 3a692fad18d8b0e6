#pragma once
// The engine's render backend for a window: builds each frame's draw list as the headless backend
// does, then rasterises it through the window's renderer and presents it (waiting for the display's
// refresh when vsync is on). A frame that shows exactly the picture on screen (the draw list says
// so, see DrawListBackend::lastFrameUnchanged) is neither drawn nor presented: an idle screen costs
// the engine's update and nothing more, and the frame loop keeps the pace. Where the output keeps
// its picture between presents (SDL's software renderer), a frame redraws only the part that changed.

#include "engine/render/draw_list_backend.h"

namespace engine::sdl {

class SdlRenderer;

class SdlRenderBackend : public DrawListBackend {
 public:
  explicit SdlRenderBackend(SdlRenderer& renderer) : renderer_(renderer) {}

  // The window lost its picture (exposed, resized, another letterbox): the next frame is drawn.
  void Invalidate() { stale_ = true; }
  int framesPresented() const { return presented_; }
  int framesKept() const { return kept_; }  // left on screen as they were
  int framesRedrawnInPart() const { return partial_; }  // of those presented

 protected:
  void Present(const DrawList& frame) override;

 private:
  SdlRenderer& renderer_;
  bool stale_ = true;
  int presented_ = 0, kept_ = 0, partial_ = 0;
};

}  // namespace engine::sdl
