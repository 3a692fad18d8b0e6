/*
 * Replays a draw list through a temporary offscreen renderer and reads its pixels back before that
 * renderer goes; saving uses the list the engine's backend kept.
 */
#include "engine/sdl/screenshot.h"

#include "engine/engine.h"
#include "engine/render/draw_list_backend.h"
#include "engine/render/screen.h"
#include "engine/sdl/sdl_renderer.h"

namespace engine::sdl {

std::optional<PngImage> Screenshot::RenderOffscreen(const DrawList& frame, int width, int height, std::string* error) {
  std::unique_ptr<SdlRenderer> r = SdlRenderer::CreateOffscreen(width, height, error);
  if (!r) return std::nullopt;
  r->Draw(frame);
  return r->ReadContent(error);
}

bool Screenshot::SaveLastFrame(const std::string& path, std::string* error) {
  // A backend of another type gives null here and is reported like one that has drawn nothing.
  auto* backend = dynamic_cast<DrawListBackend*>(Engine::Get().renderBackend());
  if (!backend || backend->framesDrawn() == 0) {
    if (error) *error = "no frame has been drawn yet";
    return false;
  }
  std::optional<PngImage> img = RenderOffscreen(backend->lastFrame(), Screen::width(), Screen::height(), error);
  return img && img->Save(path, error);
}

}  // namespace engine::sdl
