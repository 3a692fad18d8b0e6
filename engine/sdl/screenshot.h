#pragma once
// Frames to PNG files, drawn by an offscreen software renderer (no display needed) at the screen's
// size, so a shot is the same picture whatever the window's size or density.

#include <optional>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/sdl/png_image.h"

namespace engine::sdl {

class Screenshot {
 public:
  static std::optional<PngImage> RenderOffscreen(const DrawList& frame, int width, int height,
                                                 std::string* error = nullptr);
  // The engine's last frame, headless or in a window. Fails, saying why, when no frame was built or
  // the file cannot be written.
  static bool SaveLastFrame(const std::string& path, std::string* error = nullptr);
};

}  // namespace engine::sdl
