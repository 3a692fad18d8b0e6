#pragma once
// The nine pieces of a sliced sprite over a rectangle: the column and row edges, with the borders
// squeezed evenly where the rectangle is smaller than its two borders, and the drawing's texture
// coordinates at those edges. Piece (i, j) spans xs[i]..xs[i + 1] and ys[j]..ys[j + 1].

#include <array>

#include "engine/math/rect.h"
#include "engine/render/sprite_drawing.h"

namespace engine {

struct NineSlice {
  std::array<float, 4> xs, ys, us, vs;

  // Borders in the rectangle's units.
  NineSlice(const SpriteDrawing& drawing, const Rect& r, float left, float right, float bottom, float top);
  bool Empty(int i, int j) const { return xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0; }
};

}  // namespace engine
