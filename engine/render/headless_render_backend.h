#pragma once
// The backend for tests and headless runs: it builds every frame's draw list and draws nothing.
// Install() makes it the engine's backend (the app asks for it; nothing installs it by default).

#include "engine/render/draw_list_backend.h"

namespace engine {

class HeadlessRenderBackend : public DrawListBackend {
 public:
  // Replaces the engine's backend; the pointer lives as long as the engine keeps it.
  static HeadlessRenderBackend* Install();
};

}  // namespace engine
