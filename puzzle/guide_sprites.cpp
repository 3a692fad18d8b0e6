// The guide dots of the aim, a third of a unit across so that a row of them reads as a dotted line
// over the board: a dot of the shot's colour for an ordinary bubble, a white dot for any other kind,
// and for the boosters a small picture of what they do (a beam's spark, a bomb, a bolt, a rainbow
// star). Every dot has a dark rim so it stands out on the board's light and dark bubbles alike.

#include <string>
#include <utility>

#include "engine/math/color.h"
#include "engine/render/sprite_catalogue.h"
#include "engine/render/sprite_drawing.h"
#include "puzzle/puzzle_ctrl.h"
#include "puzzle/puzzle_templates.h"

using engine::Color;
using engine::SpriteDrawing;
using engine::SpriteShape;

namespace {

constexpr float kDotPixels = 16;  // at 48 pixels a unit: a third of a unit
constexpr Color kRim{0.08f, 0.07f, 0.12f, 0.85f};

SpriteDrawing Dot(std::string name, SpriteShape shape, Color fill, float pixels = kDotPixels) {
  SpriteDrawing d;
  d.name = std::move(name);
  d.shape = shape;
  d.fill = fill;
  d.accent = kRim;
  d.outline = 2;
  d.size = {pixels, pixels};
  return d;
}

}  // namespace

void RegisterGuideSprites() {
  auto add = [](SpriteDrawing d) { engine::SpriteCatalogue::Register(std::move(d)); };
  add(Dot("obj_guideline", SpriteShape::Circle, Color::white()));
  for (size_t colour = 0; colour < PuzzleCtrl::normalSpriteNames.size(); ++colour)
    add(Dot(std::string(PuzzleCtrl::normalSpriteNames[colour]), SpriteShape::Circle,
            BubbleFill(static_cast<int>(colour))));
  add(Dot("obj_guideline_beam", SpriteShape::Diamond, {1, 0.95f, 0.45f, 1}, 20));
  SpriteDrawing bomb = Dot("obj_guideline_bomb", SpriteShape::Circle, {0.22f, 0.2f, 0.26f, 1});
  bomb.accent = {1, 0.45f, 0.1f, 1};
  bomb.outline = 3;
  add(bomb);
  add(Dot("obj_guideline_lightning", SpriteShape::Diamond, {1, 0.86f, 0.15f, 1}, 20));
  add(Dot("obj_guideline_rainbow", SpriteShape::Star, {0.85f, 0.45f, 1, 1}, 20));
}
