#pragma once
// Paints a catalogue drawing (shape, colours, shading, outline, marks, clip) into pixels at any size, with
// smooth edges. Drawing at the size a sprite covers on screen keeps it sharp at every scale, and
// painting only a crop of that size gives the pieces of sliced and tiled sprites. Glyphs need a
// font and are painted over this by the font library.

#include <cstdint>

#include "engine/math/color.h"
#include "engine/render/sprite_drawing.h"

namespace engine::sdl {

// A rectangle of whole pixels, top-left origin.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

class SpriteRasteriser {
 public:
  // Paints the part `crop` of the drawing rendered at `width` x `height` into `out`, which holds
  // crop.width x crop.height pixels, row 0 at the top, straight alpha.
  static void Paint(const SpriteDrawing& drawing, int width, int height, const PixelRect& crop, Color32* out);
};

}  // namespace engine::sdl
