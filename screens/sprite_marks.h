#pragma once
// The figures the screens' drawings are painted with (engine::SpriteMark): a shape of a colour, and a
// closed outline; sizes and places in halves of the drawing's smaller side, y up.

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/render/sprite_drawing.h"

namespace SpriteMarks {

inline engine::SpriteMark Figure(engine::SpriteShape shape, engine::Color colour, engine::Vector2 center,
                                 engine::Vector2 half, float rotation = 0) {
  engine::SpriteMark m;
  m.shape = shape;
  m.color = colour;
  m.center = center;
  m.halfSize = half;
  m.rotation = rotation;
  return m;
}

// The outline's points are in the drawing's units; `outlinePixels` of `edge` go round it.
inline engine::SpriteMark Polygon(std::vector<engine::Vector2> points, engine::Color fill,
                                  engine::Color edge = engine::Color::black(), float outlinePixels = 0) {
  engine::SpriteMark m;
  m.polygon = std::move(points);
  m.color = fill;
  m.outlineColor = edge;
  m.outline = outlinePixels;
  m.halfSize = {1, 1};
  return m;
}

}  // namespace SpriteMarks
