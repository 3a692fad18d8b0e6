#pragma once
// How one named sprite looks: no art ships with the game, so every sprite is drawn from a shape, a
// couple of colours and a size. The window backend rasterises this into a texture once; quads
// sample it with texture coordinates 0..1 (u to the right, v up).

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"

namespace engine {

enum class SpriteShape {
  Rect,         // a filled rectangle
  RoundedRect,  // a panel or button with rounded corners
  Circle,       // a disc; with shading, a lit ball (bubbles)
  Ring,         // a circle outline
  Diamond,
  Star,
  Placeholder,  // the visible stand-in for an unknown name: a magenta and black checker
};

// A shape painted over a drawing's body, inside an area given in fractions of the drawing (origin
// bottom left): stripes, crosses and emblems of flags, marks on icons.
struct SpriteLayer {
  SpriteShape shape = SpriteShape::Rect;
  Color color = Color::white();
  Rect area{0, 0, 1, 1};

  bool operator==(const SpriteLayer&) const = default;
};

struct SpriteDrawing {
  std::string name;
  SpriteShape shape = SpriteShape::RoundedRect;
  Color fill = Color::white();
  Color accent = Color::gray();  // outline, shade or glyph colour
  bool shaded = false;           // a highlight and a darker rim, as a glossy ball
  Vector2 size{64, 64};          // native pixels
  float pixelsPerUnit = 48;      // native pixels per world unit
  float cornerRadius = 0;        // pixels, RoundedRect
  float outline = 0;             // pixels of accent around the edge
  // Nine-slice borders in pixels (left, right, bottom, top) for sliced drawing.
  float borderLeft = 0, borderRight = 0, borderBottom = 0, borderTop = 0;
  std::string glyph;             // a short label drawn in the middle (icons)
  std::vector<SpriteLayer> layers;  // painted in order over the body, under the outline
  bool placeholder = false;      // stands in for a name the catalogue does not know

  Vector2 worldSize() const { return {size.x / pixelsPerUnit, size.y / pixelsPerUnit}; }
};

}  // namespace engine
