#pragma once
// How one named sprite looks: no art ships with the game, so every sprite is drawn from a shape, a
// couple of colours and a size. The window backend rasterises this into a texture once; quads
// sample it with texture coordinates 0..1 (u to the right, v up).

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/color.h"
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

// Which part of the drawing is kept; the rest is clear (a half of a two-colour ball, a rainbow's arc).
enum class SpriteClip { None, Left, Right, Top, Bottom };

// A smaller figure painted over the body in its own colour: an emblem, or the sign that tells a colour
// from another without seeing colour. Sizes and places count in halves of the drawing's smaller side
// (1 reaches its edge), y up. Marks may reach past the body; the drawing's clip cuts them too.
struct SpriteMark {
  SpriteShape shape = SpriteShape::Circle;  // Rect, RoundedRect, Circle, Ring, Diamond or Star
  std::vector<Vector2> polygon;             // a closed outline used instead of the shape, in its half size
  Color color = Color::white();
  Color outlineColor = Color::black();
  float outline = 0;             // native pixels of outlineColor around the figure
  Vector2 center{0, 0};
  Vector2 halfSize{0.4f, 0.4f};  // the figure's box; a polygon's units
  float rotation = 0;            // degrees, counter-clockwise
  float thickness = 0.25f;       // a ring's band, in halves of the drawing's smaller side
  SpriteClip clip = SpriteClip::None;  // of the figure's own box

  bool operator==(const SpriteMark&) const = default;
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
  std::vector<SpriteMark> marks;  // painted over the body in order
  SpriteClip clip = SpriteClip::None;
  bool placeholder = false;      // stands in for a name the catalogue does not know

  Vector2 worldSize() const { return {size.x / pixelsPerUnit, size.y / pixelsPerUnit}; }
};

// A drawing of `shape` in `fill`, with `accent` for its outline, shade or glyph, `size` native pixels.
inline SpriteDrawing ShapeDrawing(std::string_view name, SpriteShape shape, Color fill, Color accent, Vector2 size,
                                  std::string glyph = {}) {
  SpriteDrawing d;
  d.name = std::string(name);
  d.shape = shape;
  d.fill = fill;
  d.accent = accent;
  d.size = size;
  d.glyph = std::move(glyph);
  return d;
}

}  // namespace engine
