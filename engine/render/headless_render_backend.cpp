/*
 * Makes a backend, hands its ownership to the engine and returns a plain pointer taken before the
 * move.
 */
#include "engine/render/headless_render_backend.h"

#include <memory>

namespace engine {

HeadlessRenderBackend* HeadlessRenderBackend::Install() {
  auto backend = std::make_unique<HeadlessRenderBackend>();
  HeadlessRenderBackend* raw = backend.get();
  Engine::Get().SetRenderBackend(std::move(backend));
  return raw;
}

}  // namespace engine
