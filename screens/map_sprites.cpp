/*
 * Composes the level map's pictures in code and registers each in the sprite catalogue under the
 * name other screens look it up by. A picture is a base shape sized in pixels plus marks placed
 * relative to it, and a mark pushed later lies over the earlier ones. Ball builds the level balls,
 * so they differ by fill alone, while RegisterMapSprites assembles the other pictures itself.
 */
#include "screens/map_sprites.h"

#include <string>

#include "engine/math/color.h"
#include "engine/render/sprite_catalogue.h"
#include "engine/render/sprite_drawing.h"
#include "screens/level_handler.h"
#include "screens/sprite_marks.h"

using engine::Color;
using engine::SpriteDrawing;
using engine::SpriteMark;
using engine::SpriteShape;
using SpriteMarks::Figure;

namespace map_sprites {
namespace {

constexpr Color kGold{1.0f, 0.80f, 0.18f, 1};
constexpr Color kInk{0.10f, 0.09f, 0.14f, 1};

// The package colours of LevelHandler::colors, in that order.
constexpr Color kBallColours[6] = {
    {0.30f, 0.76f, 0.22f, 1},  // green
    {0.32f, 0.80f, 0.96f, 1},  // sky
    {0.16f, 0.36f, 0.92f, 1},  // blue
    {0.95f, 0.38f, 0.74f, 1},  // pink
    {0.90f, 0.16f, 0.20f, 1},  // red
    {1.00f, 0.58f, 0.10f, 1},  // orange
};

// A glossy ball with a pale face in the middle, so the dark number on it reads on every colour.
SpriteDrawing Ball(std::string_view name, Color fill) {
  SpriteDrawing d = ShapeDrawing(name, SpriteShape::Circle, fill, fill * 0.5f, {kBallPixels, kBallPixels});
  // Darkening the fill by half also halves its alpha, from 1 to 0.5, so the rim is made opaque
  // again. The face's outline below needs the same.
  d.accent.a = 1;
  d.shaded = true;
  // Goes 82% of the way from the fill to white: red (0.90, 0.16, 0.20) becomes about (0.98, 0.85,
  // 0.86), still tinted but pale enough for a dark number.
  SpriteMark face = Figure(SpriteShape::Circle, Color::LerpUnclamped(fill, Color::white(), 0.82f).WithAlpha(1),
      {0, -0.04f},
                         {0.6f, 0.6f});
  face.outline = 2;
  face.outlineColor = (fill * 0.6f).WithAlpha(1);
  d.marks.push_back(face);
  return d;
}

}  // namespace

void RegisterMapSprites() {
  auto add = [](SpriteDrawing d) { engine::SpriteCatalogue::Register(std::move(d)); };
  // Names and fills are paired by index, so a change to the order of LevelHandler::colors must be
  // repeated in kBallColours, and a seventh name would read past its end.
  for (size_t i = 0; i < LevelHandler::colors.size(); ++i)
    add(Ball(std::string(LevelHandler::kBallSpritePrefix) + std::string(LevelHandler::colors[i]), kBallColours[i]));
  add(Ball(kLockedBall, {0.52f, 0.54f, 0.60f, 1}));

  // A padlock: a grey shackle entering a gold body with a keyhole.
  SpriteDrawing lock = ShapeDrawing(kLock, SpriteShape::Rect, Color(0, 0, 0, 0), kInk, {40, 46});
  // The base rectangle is fully transparent, so the marks alone form the padlock. Clipping the
  // ring to its top leaves an arch, whose ends the body covers because it is pushed afterwards.
  SpriteMark shackle = Figure(SpriteShape::Ring, {0.86f, 0.86f, 0.90f, 1}, {0, 0.2f}, {0.62f, 0.7f});
  shackle.thickness = 0.34f;
  shackle.outline = 2;
  shackle.outlineColor = kInk;
  shackle.clip = engine::SpriteClip::Top;
  lock.marks.push_back(shackle);
  SpriteMark body = Figure(SpriteShape::RoundedRect, kGold, {0, -0.4f}, {0.95f, 0.6f});
  body.outline = 2;
  body.outlineColor = kInk;
  lock.marks.push_back(body);
  lock.marks.push_back(Figure(SpriteShape::Circle, kInk, {0, -0.36f}, {0.18f, 0.18f}));
  add(lock);

  SpriteDrawing star = ShapeDrawing(kStar, SpriteShape::Star, kGold, {0.55f, 0.35f, 0.0f, 1}, {36, 36});
  star.outline = 2;
  add(star);

  // A red gift box with a gold ribbon.
  SpriteDrawing box = ShapeDrawing(kBox, SpriteShape::RoundedRect, {0.86f, 0.18f, 0.24f, 1}, kInk, {40, 40});
  box.cornerRadius = 6;
  box.outline = 2;
  box.marks.push_back(Figure(SpriteShape::Rect, kGold, {0, 0}, {0.16f, 1}));
  box.marks.push_back(Figure(SpriteShape::Rect, kGold, {0, 0.3f}, {1, 0.14f}));
  add(box);

  // At 118 pixels against the ball's 84, the ring reaches 17 pixels beyond it on each side.
  SpriteDrawing current = ShapeDrawing(kCurrent, SpriteShape::Ring, {1.0f, 0.92f, 0.45f, 0.95f}, kGold, {118, 118});
  current.outline = 8;
  add(current);

  add(ShapeDrawing(kRoadDot, SpriteShape::Circle, {0.96f, 0.93f, 0.80f, 0.9f}, kInk, {14, 14}));

  SpriteDrawing sign = ShapeDrawing(kSign, SpriteShape::RoundedRect, {0.55f, 0.36f, 0.20f, 1},
      {0.95f, 0.80f, 0.45f, 1}, {96, 96});
  sign.cornerRadius = 18;
  sign.outline = 4;
  // The 24 pixel borders hold the whole 18 pixel corner radius, so stretching the sign leaves its
  // corners round.
  sign.borderLeft = sign.borderRight = sign.borderBottom = sign.borderTop = 24;
  add(sign);

  SpriteDrawing flake = ShapeDrawing(kSnowflake, SpriteShape::Star, {0.95f, 0.97f, 1.0f, 0.95f},
      {0.6f, 0.75f, 0.95f, 1}, {30, 30});
  flake.outline = 1.5f;
  add(flake);
}

}  // namespace map_sprites
