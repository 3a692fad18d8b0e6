#pragma once
// Frames to PNG files: through the window when there is one, else drawn by an offscreen software
// renderer (no display needed) at the screen's size.

#include <optional>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/sdl/png_image.h"

namespace engine::sdl {

class GameWindow;

class Screenshot {
 public:
  static std::optional<PngImage> RenderOffscreen(const DrawList& frame, int width, int height,
                                                 std::string* error = nullptr);
  // The engine's last drawn frame. Fails, saying why, when nothing was drawn or the file cannot be written.
  static bool SaveLastFrame(const std::string& path, GameWindow* window, std::string* error = nullptr);
};

}  // namespace engine::sdl
