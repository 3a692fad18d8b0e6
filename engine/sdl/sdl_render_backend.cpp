#include "engine/sdl/sdl_render_backend.h"

#include "engine/sdl/sdl_renderer.h"

namespace engine::sdl {

void SdlRenderBackend::Present(const DrawList& frame) {
  renderer_.Draw(frame);
  SDL_RenderPresent(renderer_.renderer());
}

}  // namespace engine::sdl
