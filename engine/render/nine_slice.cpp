/*
 * Computes the edges of a sliced sprite's pieces: borders shrink to fit the rectangle, while
 * texture coordinates keep the drawing's own border shares.
 */
#include "engine/render/nine_slice.h"

#include <algorithm>

namespace engine {

NineSlice::NineSlice(const SpriteDrawing& d, const Rect& r, float bl, float br, float bb, float bt) {
  // Borders of 30 and 10 in a width of 20 give k = 0.5: they become 15 and 5, leaving the middle
  // column empty.
  if (bl + br > r.width && bl + br > 0) {
    float k = std::max(0.0f, r.width) / (bl + br);
    bl *= k;
    br *= k;
  }
  if (bb + bt > r.height && bb + bt > 0) {
    float k = std::max(0.0f, r.height) / (bb + bt);
    bb *= k;
    bt *= k;
  }
  xs = {r.xMin(), r.xMin() + bl, r.xMax() - br, r.xMax()};
  ys = {r.yMin(), r.yMin() + bb, r.yMax() - bt, r.yMax()};
  us = {0, d.size.x > 0 ? d.borderLeft / d.size.x : 0, d.size.x > 0 ? 1 - d.borderRight / d.size.x : 1, 1};
  vs = {0, d.size.y > 0 ? d.borderBottom / d.size.y : 0, d.size.y > 0 ? 1 - d.borderTop / d.size.y : 1, 1};
}

}  // namespace engine
