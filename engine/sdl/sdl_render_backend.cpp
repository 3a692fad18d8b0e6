/*
 * Leaves an unchanged picture alone, and otherwise draws the frame and presents it; stale_ forces
 * a draw and is cleared once that is presented.
 */
#include "engine/sdl/sdl_render_backend.h"

#include "engine/sdl/sdl_renderer.h"

namespace engine::sdl {

void SdlRenderBackend::Present(const DrawList& frame) {
  if (!stale_ && lastFrameUnchanged()) {
    ++kept_;
    return;
  }
  const DrawList* previous = stale_ ? nullptr : previousFrame();
  if (previous && renderer_.DrawChanges(frame, *previous)) ++partial_;
  else renderer_.Draw(frame);
  SDL_RenderPresent(renderer_.renderer());
  stale_ = false;
  ++presented_;
}

}  // namespace engine::sdl
