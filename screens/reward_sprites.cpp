/*
 * Draws the reward popups' pictures in code and puts them in the sprite catalogue under fixed
 * names. Small helpers build the plates, coin heaps and wheel from shapes and marks, and Register
 * hands over the finished drawings. The wheel takes its segment angle and count from
 * LuckySpinPopupHandler, so picture and popup share one division. Register has to run before a
 * popup looks these names up.
 */
#include "screens/reward_sprites.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/sprite_catalogue.h"
#include "screens/lucky_spin_popup.h"

using engine::Color;
using engine::SpriteDrawing;
using engine::SpriteMark;
using engine::SpriteShape;
using engine::Vector2;

namespace reward_sprites {
namespace {

constexpr Color kGold{1.0f, 0.80f, 0.15f, 1};
constexpr Color kDarkGold{0.62f, 0.42f, 0.05f, 1};
constexpr Color kDark{0.12f, 0.12f, 0.16f, 1};
constexpr Color kClear{0, 0, 0, 0};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kEdge{0.55f, 0.65f, 0.9f, 1};

// A rounded plate that slices to any size.
SpriteDrawing Plate(std::string name, Color fill, Color edge, float radius, float outline) {
  SpriteDrawing d = ShapeDrawing(name, SpriteShape::RoundedRect, fill, edge, {96, 96});
  d.cornerRadius = radius;
  d.outline = outline;
  // The border is the radius plus 4, so the rounded corners stay outside the stretched middle. A
  // radius of 14 gives 18 on each side and leaves 60 of the 96 pixels to stretch.
  d.borderLeft = d.borderRight = d.borderBottom = d.borderTop = radius + 4;
  return d;
}

// Centre and half size are fractions of the drawing, not pixels; the coin is round only because
// the heaps are square.
SpriteMark Coin(Vector2 centre, float half) {
  SpriteMark m;
  m.shape = SpriteShape::Circle;
  m.color = kGold;
  m.outlineColor = kDarkGold;
  m.outline = 3;
  m.center = centre;
  m.halfSize = {half, half};
  return m;
}

// A heap of gold coins, bigger for bigger amounts.
SpriteDrawing CoinHeap(std::string name, float size, std::vector<Vector2> places, float half) {
  // The base shape is fully clear, so only the coins added as marks are seen.
  SpriteDrawing d = ShapeDrawing(name, SpriteShape::Rect, kClear, kClear, {size, size});
  for (Vector2 p : places) d.marks.push_back(Coin(p, half));
  return d;
}

// One wedge of the wheel: from the centre out to the rim, `width` degrees wide around the clockwise
// angle `at` from the top (y up).
SpriteMark Wedge(float at, float width, float radius, Color colour) {
  SpriteMark m;
  m.color = colour;
  m.halfSize = {1, 1};
  // The polygon starts at the wheel's centre and the arc points follow, ten corners in all.
  m.polygon.push_back({0, 0});
  constexpr int kArcPoints = 9;
  for (int k = 0; k < kArcPoints; ++k) {
    // Dividing by one less than the point count puts the first and last points exactly on the
    // wedge's edges: at 90 with width 40, the angles run from 70 to 110 in steps of 5. The factor
    // turns degrees into radians.
    const float a = (at - width / 2 + width * static_cast<float>(k) / (kArcPoints - 1)) * 0.017453292f;
    // Sine for x and cosine for y make angle 0 point up and 90 point right, which is clockwise
    // from the top.
    m.polygon.push_back({radius * std::sin(a), radius * std::cos(a)});
  }
  return m;
}

SpriteDrawing Wheel() {
  SpriteDrawing d = ShapeDrawing("obj_luckyspin_wheel", SpriteShape::Circle, {0.95f, 0.95f, 0.98f, 1}, kGold,
                                 {416, 416});
  d.outline = 12;
  // Coins on blue, boosters on purple.
  const Color colours[2] = {{0.20f, 0.36f, 0.78f, 1}, {0.50f, 0.24f, 0.66f, 1}};
  // Taken from the popup's handler so that the drawn wedges stay in step with its segments; change
  // the angle there, not here.
  constexpr float kStep = LuckySpinPopupHandler::kSegmentDegrees;
  // Wedge i is centred on i steps, so wedge 0 sits at the top. Each is 2.5 degrees narrower than
  // its step, which leaves a thin gap of the disc's pale colour. Colours alternate by index, even
  // ones blue; the last and first wedge differ only while the count is even.
  for (int i = 0; i < LuckySpinPopupHandler::MAX_COUNT; ++i)
    d.marks.push_back(Wedge(kStep * static_cast<float>(i), kStep - 2.5f, 0.9f, colours[i % 2]));
  return d;
}

// A pointer at the top of the wheel, its tip down.
SpriteDrawing Pointer() {
  SpriteDrawing d = ShapeDrawing("obj_luckyspin_pointer", SpriteShape::Rect, kClear, kClear, {56, 64});
  SpriteMark tip;
  tip.color = {0.90f, 0.20f, 0.22f, 1};
  tip.outlineColor = kWhite;
  tip.outline = 3;
  tip.halfSize = {0.85f, 1};
  // With y up, two corners lie along the top edge and the third at the bottom centre.
  tip.polygon = {{-1, 1}, {1, 1}, {0, -1}};
  d.marks.push_back(tip);
  return d;
}

}  // namespace

void Register() {
  using engine::SpriteCatalogue;
  // The three heaps hold 2, 3 and 6 coins on growing canvases. The coins shrink as their number
  // rises, so each stays inside the drawing: the top one of the six reaches 0.6 + 0.38 = 0.98 of
  // the half height.
  SpriteCatalogue::Register(CoinHeap("img_coin_15", 64, {{-0.3f, -0.25f}, {0.3f, -0.1f}}, 0.55f));
  SpriteCatalogue::Register(CoinHeap("img_coin_90", 72, {{-0.4f, -0.35f}, {0.4f, -0.35f}, {0, 0.3f}}, 0.5f));
  SpriteCatalogue::Register(CoinHeap(
      "img_coin_200", 80, {{-0.5f, -0.45f}, {0, -0.5f}, {0.5f, -0.45f}, {-0.25f, 0.1f}, {0.25f, 0.1f}, {0, 0.6f}},
      0.38f));
  // Boosters some layer may not have drawn yet, in the look of the fire booster's icon.
  const struct {
    const char* name;
    Color accent;
    const char* glyph;
  } boosters[] = {{"icon_lightning", {0.55f, 0.85f, 1, 1}, "L"},
                  {"icon_rainbow", {0.85f, 0.55f, 1, 1}, "R"},
                  {"icon_beam", {1, 0.95f, 0.4f, 1}, "="}};
  // A drawing already registered under the name is kept, so whoever registers these icons first
  // decides their look.
  for (const auto& b : boosters)
    if (!SpriteCatalogue::Has(b.name))
      SpriteCatalogue::Register(ShapeDrawing(b.name, SpriteShape::Circle, kDark, b.accent, {64, 64}, b.glyph));

  SpriteCatalogue::Register(Wheel());
  SpriteCatalogue::Register(Pointer());
  SpriteDrawing hub = ShapeDrawing("obj_luckyspin_hub", SpriteShape::Circle, {0.16f, 0.20f, 0.32f, 1}, kGold,
                                   {120, 120});
  hub.outline = 6;
  SpriteCatalogue::Register(hub);
  SpriteDrawing box = ShapeDrawing("obj_luckyspin_box", SpriteShape::Circle, {0.16f, 0.20f, 0.32f, 1}, kGold,
                                   {120, 120}, "\u2605");
  box.outline = 6;
  SpriteCatalogue::Register(box);
  SpriteDrawing video = ShapeDrawing("icon_video", SpriteShape::RoundedRect, {0.90f, 0.20f, 0.22f, 1}, kWhite,
                                     {56, 44}, "\u25B6");
  video.cornerRadius = 10;
  SpriteCatalogue::Register(video);

  SpriteCatalogue::Register(Plate("daily_cell", {0.24f, 0.29f, 0.45f, 1}, kEdge, 14, 3));
  // Same radius as the plain cell, so both slice alike; today's cell stands out by its lighter
  // fill and a thicker gold edge.
  SpriteCatalogue::Register(Plate("daily_cell_today", {0.30f, 0.36f, 0.58f, 1}, kGold, 14, 5));
  // Black at 0.55 opacity with no outline, so whatever lies under it still shows through,
  // darkened.
  SpriteCatalogue::Register(Plate("daily_curtain", {0, 0, 0, 0.55f}, kClear, 14, 0));
  SpriteCatalogue::Register(Plate("reward_panel", {0.10f, 0.13f, 0.24f, 0.96f}, kGold, 20, 4));
  SpriteCatalogue::Register(ShapeDrawing("img_daily_check", SpriteShape::Circle, {0.25f, 0.75f, 0.30f, 1}, kWhite,
                                         {64, 64}, "\u2713"));
  SpriteDrawing closed = ShapeDrawing("img_daily_box", SpriteShape::RoundedRect, {0.75f, 0.30f, 0.25f, 1}, kGold,
                                      {80, 72}, "?");
  closed.cornerRadius = 10;
  closed.outline = 4;
  SpriteCatalogue::Register(closed);
}

}  // namespace reward_sprites
