// The bubble art: every sprite name the bubble view asks for, drawn from shapes and marks. Each colour
// carries its own sign (heart, triangle, square, cross, star, dot) so that a player who cannot tell the
// colours apart can still read them; a two-colour bubble is two halves, each with its sign. The special
// kinds are pictures of what they do: a steel nut, an ice crystal, a spiked black hole, a bomb, a bolt,
// a rainbow, a beam, a cloud, planks, a ghost, a balloon, a carrot. Every drawing is one cell wide.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/render/sprite_catalogue.h"
#include "engine/render/sprite_drawing.h"
#include "puzzle/bubble_handler.h"
#include "puzzle/puzzle_templates.h"

using engine::Color;
using engine::SpriteClip;
using engine::SpriteDrawing;
using engine::SpriteMark;
using engine::SpriteShape;
using engine::Vector2;

namespace {

constexpr float kPixels = 64;  // native size; one pixel per 1/64 of a cell, so one cell wide
constexpr float kPi = 3.14159265f;
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kInk{0.10f, 0.09f, 0.14f, 1};
constexpr Vector2 kBadge{0.58f, 0.58f};  // the corner badge of Plus, Minus and Paint, inside the cell

// The six bubble colours, by colour number.
constexpr Color kColours[6] = {
    {0.90f, 0.16f, 0.20f, 1},  // red
    {0.30f, 0.76f, 0.22f, 1},  // green
    {0.16f, 0.36f, 0.92f, 1},  // blue
    {1.00f, 0.58f, 0.10f, 1},  // orange
    {0.95f, 0.38f, 0.74f, 1},  // pink
    {0.32f, 0.80f, 0.96f, 1},  // sky
};
constexpr const char* kColourNames[6] = {"red", "green", "blue", "orange", "pink", "sky"};

Color Shade(Color c, float k) { return Color(c.r * k, c.g * k, c.b * k, c.a); }
Color Tint(Color c, float towardsWhite) { return Color::LerpUnclamped(c, kWhite, towardsWhite).WithAlpha(c.a); }

// ----- outlines, in units of a mark's half size, y up -----

std::vector<Vector2> Regular(int corners, float turnDegrees = 90) {
  std::vector<Vector2> p;
  for (int i = 0; i < corners; ++i) {
    float a = (turnDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(corners)) * kPi / 180;
    p.push_back({std::cos(a), std::sin(a)});
  }
  return p;
}

std::vector<Vector2> Spiky(int points, float inner) {
  std::vector<Vector2> p;
  for (int i = 0; i < points * 2; ++i) {
    float r = i % 2 == 0 ? 1.0f : inner;
    float a = kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(points);
    p.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return p;
}

std::vector<Vector2> Heart() {
  std::vector<Vector2> p;
  for (int i = 0; i < 40; ++i) {
    float t = 2 * kPi * static_cast<float>(i) / 40;
    float x = 16 * std::pow(std::sin(t), 3.0f);
    float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    p.push_back({x / 17, (y + 2.5f) / 15});
  }
  return p;
}

std::vector<Vector2> Cross(float arm) {
  return {{-arm, 1}, {arm, 1}, {arm, arm}, {1, arm}, {1, -arm}, {arm, -arm},
          {arm, -1}, {-arm, -1}, {-arm, -arm}, {-1, -arm}, {-1, arm}, {-arm, arm}};
}

std::vector<Vector2> Triangle() { return {{-1, -0.8f}, {1, -0.8f}, {0, 0.95f}}; }

std::vector<Vector2> Bolt() {
  return {{0.15f, 1}, {-0.55f, -0.05f}, {-0.05f, -0.05f}, {-0.25f, -1}, {0.6f, 0.2f}, {0.08f, 0.2f}, {0.4f, 1}};
}

std::vector<Vector2> Drop() {
  std::vector<Vector2> p{{0, 1}};
  for (int i = 0; i <= 20; ++i) {
    float a = kPi * 0.15f - kPi * 1.3f * static_cast<float>(i) / 20;  // round bottom, from right to left
    p.push_back({0.62f * std::cos(a), -0.3f + 0.62f * std::sin(a)});
  }
  return p;
}

std::vector<Vector2> Flame() {
  return {{0, 1},      {0.25f, 0.55f}, {0.55f, 0.25f},  {0.6f, -0.25f}, {0.35f, -0.75f}, {0, -0.9f},
          {-0.35f, -0.75f}, {-0.6f, -0.25f}, {-0.5f, 0.2f}, {-0.3f, 0.05f}, {-0.25f, 0.45f}};
}

std::vector<Vector2> Ghost() {
  std::vector<Vector2> p;
  for (int i = 0; i <= 16; ++i) {  // the round head
    float a = kPi * static_cast<float>(i) / 16;
    p.push_back({0.82f * std::cos(a), 0.08f + 0.82f * std::sin(a)});
  }
  p.push_back({-0.82f, -0.78f});  // the wavy hem, left to right
  for (int i = 1; i <= 6; ++i) p.push_back({-0.82f + 1.64f * static_cast<float>(i) / 6, i % 2 ? -0.55f : -0.9f});
  return p;
}

std::vector<Vector2> Carrot() { return {{-0.55f, 0.55f}, {0.55f, 0.55f}, {0.05f, -1}, {-0.05f, -1}}; }

std::vector<Vector2> Crown() {
  return {{-1, -0.6f}, {1, -0.6f}, {1, 0.6f}, {0.5f, 0}, {0, 0.8f}, {-0.5f, 0}, {-1, 0.6f}};
}

// A band along a polyline, `width` either side: cracks.
std::vector<Vector2> Band(const std::vector<Vector2>& line, float width) {
  std::vector<Vector2> left, right;
  for (size_t i = 0; i < line.size(); ++i) {
    Vector2 d = line[std::min(i + 1, line.size() - 1)] - line[i > 0 ? i - 1 : 0];
    Vector2 n = Vector2{-d.y, d.x}.normalized() * width;
    left.push_back(line[i] + n);
    right.push_back(line[i] - n);
  }
  left.insert(left.end(), right.rbegin(), right.rend());
  return left;
}

// ----- marks -----

SpriteMark Figure(SpriteShape shape, Color colour, Vector2 centre, Vector2 half, float rotation = 0) {
  SpriteMark m;
  m.shape = shape;
  m.color = colour;
  m.center = centre;
  m.halfSize = half;
  m.rotation = rotation;
  return m;
}

SpriteMark Outline(std::vector<Vector2> polygon, Color colour, Vector2 centre, Vector2 half, float rotation = 0) {
  SpriteMark m = Figure(SpriteShape::Circle, colour, centre, half, rotation);
  m.polygon = std::move(polygon);
  return m;
}

SpriteMark Edged(SpriteMark m, Color edge, float pixels = 2) {
  m.outlineColor = edge;
  m.outline = pixels;
  return m;
}

SpriteMark Ring(Color colour, float radius, float thickness, SpriteClip clip = SpriteClip::None,
                Vector2 centre = {0, 0}) {
  SpriteMark m = Figure(SpriteShape::Ring, colour, centre, {radius, radius});
  m.thickness = thickness;
  m.clip = clip;
  return m;
}

// The sign of a colour, in white with a dark edge, at `centre` in `half` size.
SpriteMark Sign(int colour, Vector2 centre, float half) {
  const Color edge = Shade(kColours[colour], 0.42f).WithAlpha(1);
  switch (colour) {
    case 0: return Edged(Outline(Heart(), kWhite, centre, {half, half}), edge);
    case 1: return Edged(Outline(Triangle(), kWhite, centre, {half, half}), edge);
    case 2: return Edged(Figure(SpriteShape::Rect, kWhite, centre, {half * 0.78f, half * 0.78f}), edge);
    case 3: return Edged(Outline(Cross(0.34f), kWhite, centre, {half, half}), edge);
    case 4: return Edged(Figure(SpriteShape::Star, kWhite, centre, {half * 1.1f, half * 1.1f}), edge);
    default: return Edged(Figure(SpriteShape::Circle, kWhite, centre, {half * 0.72f, half * 0.72f}), edge);
  }
}

// ----- drawings -----

SpriteDrawing Base(std::string_view name, SpriteShape shape, Color fill) {
  SpriteDrawing d;
  d.name = std::string(name);
  d.shape = shape;
  d.fill = fill;
  d.accent = Shade(fill, 0.5f).WithAlpha(1);
  d.size = {kPixels, kPixels};
  d.pixelsPerUnit = kPixels;
  return d;
}

// A glossy ball, lit from the upper left.
SpriteDrawing Ball(std::string_view name, Color fill) {
  SpriteDrawing d = Base(name, SpriteShape::Circle, fill);
  d.shaded = true;
  return d;
}

// Marks only: the picture is its marks (clouds, ghosts, overlays of the kinds that wrap a colour).
SpriteDrawing Clear(std::string_view name) { return Base(name, SpriteShape::Circle, Color(1, 1, 1, 0)); }

void Add(SpriteDrawing d) { engine::SpriteCatalogue::Register(std::move(d)); }

void AddColourBubbles() {
  for (int c = 0; c < 6; ++c) {
    const Color fill = kColours[c];
    SpriteDrawing ball = Ball(BubbleHandler::bubbleName[c], fill);
    ball.marks.push_back(Sign(c, {0, -0.02f}, 0.36f));
    Add(ball);

    // The second colour: the right half, with a light seam and its own sign in the middle of the half.
    SpriteDrawing half = Ball(BubbleHandler::bubbleDuoName[c], fill);
    half.clip = SpriteClip::Right;
    half.marks.push_back(Figure(SpriteShape::Rect, Tint(fill, 0.7f), {0, 0}, {0.06f, 1}));
    half.marks.push_back(Sign(c, {0.5f, -0.02f}, 0.24f));
    Add(half);

    // A ghost of the colour, its sign on the belly and two eyes.
    SpriteDrawing ghost = Clear(BubbleHandler::bubbleGhostName[c]);
    ghost.marks.push_back(Edged(Outline(Ghost(), Tint(fill, 0.25f), {0, 0}, {1, 1}), Shade(fill, 0.45f).WithAlpha(1), 2.5f));
    for (float x : {-0.28f, 0.28f}) ghost.marks.push_back(Figure(SpriteShape::Circle, kInk, {x, 0.38f}, {0.1f, 0.13f}));
    ghost.marks.push_back(Sign(c, {0, -0.22f}, 0.24f));
    Add(ghost);
  }

  // The editor's random colour: a plain grey ball asking which, and its ghost.
  SpriteDrawing random = Ball(BubbleHandler::kRandomName, {0.62f, 0.62f, 0.66f, 1});
  random.glyph.assign(1, '?');  // (assigning the literal trips a false -Wrestrict in GCC 12 at -O2)
  random.accent = kWhite;
  Add(random);
  SpriteDrawing ghost = Clear(BubbleHandler::kRandomGhostName);
  ghost.marks.push_back(Edged(Outline(Ghost(), {0.85f, 0.85f, 0.88f, 1}, {0, 0}, {1, 1}), {0.4f, 0.4f, 0.45f, 1}, 2.5f));
  for (float x : {-0.28f, 0.28f}) ghost.marks.push_back(Figure(SpriteShape::Circle, kInk, {x, 0.38f}, {0.1f, 0.13f}));
  ghost.marks.push_back(Edged(Figure(SpriteShape::Diamond, kWhite, {0, -0.22f}, {0.16f, 0.2f}), {0.4f, 0.4f, 0.45f, 1}));
  Add(ghost);
}

// Overlays of the kinds that wrap a colour: they frame the colour ball under them and leave its sign free.
void AddWrappers() {
  const auto kind = [](BubbleType t) { return BubbleHandler::KindSpriteName(Code(t)); };

  // Morph: a shimmering violet ring with four sparkles on it.
  SpriteDrawing morph = Clear(kind(BubbleType::Morph));
  morph.marks.push_back(Edged(Ring({0.80f, 0.55f, 1, 1}, 0.95f, 0.16f), {0.35f, 0.15f, 0.55f, 1}, 1.5f));
  for (Vector2 at : {Vector2{0.67f, 0.67f}, {-0.67f, 0.67f}, {0.67f, -0.67f}, {-0.67f, -0.67f}})
    morph.marks.push_back(Edged(Outline(Spiky(4, 0.35f), kWhite, at, {0.2f, 0.2f}), {0.35f, 0.15f, 0.55f, 1}, 1));
  Add(morph);

  // Plus and Minus: a badge in the upper right, green with a plus, red with a bar.
  const struct {
    BubbleType type;
    Color badge;
    bool plus;
  } badges[] = {{BubbleType::Plus, {0.18f, 0.70f, 0.28f, 1}, true}, {BubbleType::Minus, {0.86f, 0.20f, 0.20f, 1}, false}};
  for (const auto& b : badges) {
    SpriteDrawing d = Clear(kind(b.type));
    d.marks.push_back(Ring(b.badge, 0.97f, 0.08f));
    d.marks.push_back(Edged(Figure(SpriteShape::Circle, b.badge, kBadge, {0.3f, 0.3f}), kWhite, 2.5f));
    if (b.plus)
      d.marks.push_back(Outline(Cross(0.3f), kWhite, kBadge, {0.19f, 0.19f}));
    else
      d.marks.push_back(Figure(SpriteShape::Rect, kWhite, kBadge, {0.19f, 0.06f}));
    Add(d);
  }

  // Paint: a white palette badge with three dabs of paint.
  SpriteDrawing paint = Clear(kind(BubbleType::Paint));
  paint.marks.push_back(Ring({0.98f, 0.85f, 0.35f, 1}, 0.97f, 0.08f));
  paint.marks.push_back(Edged(Figure(SpriteShape::Circle, kWhite, kBadge, {0.33f, 0.29f}, -20), kInk, 2));
  const Color dabs[] = {{0.9f, 0.15f, 0.2f, 1}, {0.2f, 0.4f, 0.95f, 1}, {1, 0.8f, 0.1f, 1}};
  const Vector2 dabAt[] = {{0.44f, 0.64f}, {0.68f, 0.68f}, {0.6f, 0.44f}};
  for (int i = 0; i < 3; ++i) paint.marks.push_back(Figure(SpriteShape::Circle, dabs[i], dabAt[i], {0.09f, 0.09f}));
  Add(paint);

  // Chain: a steel band round the ball with its links, and a padlock at the bottom.
  SpriteDrawing chain = Clear(kind(BubbleType::Chain));
  const Color steel{0.58f, 0.60f, 0.66f, 1}, dark{0.22f, 0.23f, 0.28f, 1};
  chain.marks.push_back(Edged(Ring(steel, 0.98f, 0.17f), dark, 1.5f));
  for (int i = 0; i < 8; ++i) {
    const float turn = 360.0f * static_cast<float>(i) / 8 + 22.5f, rad = turn * kPi / 180;
    chain.marks.push_back(Edged(Figure(SpriteShape::RoundedRect, steel, {0.89f * std::cos(rad), 0.89f * std::sin(rad)},
                                       {0.15f, 0.08f}, turn + 90),
                                dark, 1.5f));
  }
  chain.marks.push_back(Edged(Ring({0.95f, 0.78f, 0.2f, 1}, 0.13f, 0.06f, SpriteClip::Top, {0, -0.6f}), dark, 1));
  chain.marks.push_back(Edged(Figure(SpriteShape::RoundedRect, {0.95f, 0.78f, 0.2f, 1}, {0, -0.74f}, {0.18f, 0.14f}), dark, 1.5f));
  Add(chain);

  // Baby: a little gold crown on top of its colour.
  SpriteDrawing baby = Clear(BubbleHandler::kBabyName);
  baby.marks.push_back(Edged(Outline(Crown(), {1, 0.82f, 0.2f, 1}, {0, 0.72f}, {0.34f, 0.24f}), {0.55f, 0.35f, 0.05f, 1}, 1.5f));
  Add(baby);
}

void AddKinds() {
  const auto kind = [](BubbleType t) { return BubbleHandler::KindSpriteName(Code(t)); };

  // Metal: a steel ball with a nut on it and four rivets.
  SpriteDrawing metal = Ball(kind(BubbleType::Metal), {0.66f, 0.68f, 0.74f, 1});
  metal.marks.push_back(Edged(Outline(Regular(6, 0), {0.42f, 0.44f, 0.50f, 1}, {0, 0}, {0.44f, 0.44f}), {0.2f, 0.2f, 0.25f, 1}));
  metal.marks.push_back(Edged(Figure(SpriteShape::Circle, {0.85f, 0.86f, 0.9f, 1}, {0, 0}, {0.17f, 0.17f}), {0.2f, 0.2f, 0.25f, 1}));
  for (Vector2 at : {Vector2{0.6f, 0.6f}, {-0.6f, 0.6f}, {0.6f, -0.6f}, {-0.6f, -0.6f}})
    metal.marks.push_back(Figure(SpriteShape::Circle, {0.3f, 0.31f, 0.36f, 1}, at, {0.07f, 0.07f}));
  Add(metal);

  // Ice: a frosted, see-through ball with a white crystal.
  SpriteDrawing ice = Ball(kind(BubbleType::Ice), {0.70f, 0.90f, 1, 0.9f});
  ice.outline = 2.5f;
  ice.accent = kWhite;
  for (float turn : {0.0f, 60.0f, 120.0f}) {
    ice.marks.push_back(Edged(Figure(SpriteShape::Rect, kWhite, {0, 0}, {0.62f, 0.05f}, turn), {0.35f, 0.65f, 0.9f, 1}, 1));
    for (float end : {0.45f, -0.45f}) {
      float r = turn * kPi / 180;
      ice.marks.push_back(Figure(SpriteShape::Diamond, kWhite, {end * std::cos(r), end * std::sin(r)}, {0.09f, 0.09f}, turn));
    }
  }
  Add(ice);

  // Spikes: a black hole ringed by spikes; the switch spike is bronze with a power sign.
  SpriteDrawing spike = Clear(kind(BubbleType::Spike));
  spike.marks.push_back(Edged(Outline(Spiky(12, 0.72f), {0.60f, 0.44f, 0.82f, 1}, {0, 0}, {0.97f, 0.97f}), {0.9f, 0.8f, 1, 1}, 1.5f));
  spike.marks.push_back(Edged(Figure(SpriteShape::Circle, {0.05f, 0.03f, 0.09f, 1}, {0, 0}, {0.55f, 0.55f}), {0.3f, 0.18f, 0.45f, 1}, 2));
  spike.marks.push_back(Ring({0.72f, 0.55f, 0.95f, 1}, 0.36f, 0.06f));
  Add(spike);
  SpriteDrawing switchSpike = Clear(kind(BubbleType::SpikeEnable));
  switchSpike.marks.push_back(Edged(Outline(Spiky(12, 0.72f), {0.85f, 0.56f, 0.2f, 1}, {0, 0}, {0.97f, 0.97f}), {1, 0.9f, 0.7f, 1}, 1.5f));
  switchSpike.marks.push_back(Figure(SpriteShape::Circle, {0.22f, 0.12f, 0.05f, 1}, {0, 0}, {0.55f, 0.55f}));
  switchSpike.marks.push_back(Ring({1, 0.85f, 0.45f, 1}, 0.3f, 0.08f, SpriteClip::Bottom));
  switchSpike.marks.push_back(Figure(SpriteShape::RoundedRect, {1, 0.85f, 0.45f, 1}, {0, 0.1f}, {0.05f, 0.22f}));
  Add(switchSpike);

  // Cloud: white puffs over a soft blue shadow.
  SpriteDrawing cloud = Clear(kind(BubbleType::Cloud));
  const struct {
    Vector2 at;
    float r;
  } puffs[] = {{{-0.48f, -0.18f}, 0.42f}, {{0.48f, -0.18f}, 0.42f}, {{0, 0.18f}, 0.55f}, {{0, -0.3f}, 0.45f}};
  for (const auto& p : puffs)
    cloud.marks.push_back(Figure(SpriteShape::Circle, {0.62f, 0.70f, 0.86f, 1}, p.at, {p.r + 0.08f, p.r + 0.08f}));
  for (const auto& p : puffs)
    cloud.marks.push_back(Figure(SpriteShape::Circle, {0.98f, 0.99f, 1, 1}, {p.at.x, p.at.y + 0.03f}, {p.r, p.r}));
  Add(cloud);

  // Wood, fresh to nearly broken: a barrel of planks that cracks more with every stage.
  const std::vector<std::vector<Vector2>> cracks = {
      {{-0.2f, 0.95f}, {-0.05f, 0.5f}, {-0.3f, 0.15f}, {0.02f, -0.2f}},
      {{0.55f, -0.8f}, {0.35f, -0.45f}, {0.55f, -0.15f}, {0.3f, 0.25f}},
  };
  for (int stage = 0; stage < 3; ++stage) {  // bubbleWoodName[2] is the fresh one
    const int damage = 2 - stage;
    SpriteDrawing wood = Ball(BubbleHandler::bubbleWoodName[static_cast<size_t>(stage)],
                              Color::LerpUnclamped({0.78f, 0.52f, 0.28f, 1}, {0.55f, 0.42f, 0.32f, 1}, 0.4f * damage));
    const Color grain = Shade(wood.fill, 0.55f).WithAlpha(1);
    for (float y : {-0.36f, 0.0f, 0.36f}) wood.marks.push_back(Figure(SpriteShape::Rect, grain, {0, y}, {0.92f, 0.035f}));
    wood.marks.push_back(Ring(Shade(wood.fill, 0.45f).WithAlpha(1), 0.97f, 0.12f));
    for (int i = 0; i < damage; ++i) wood.marks.push_back(Outline(Band(cracks[static_cast<size_t>(i)], 0.05f), kInk, {0, 0}, {1, 1}));
    Add(wood);
  }

  // Water balloon: a blue balloon with a drop on it and its knot below.
  SpriteDrawing balloon = Ball(kind(BubbleType::Waterballoon), {0.22f, 0.58f, 0.96f, 0.92f});
  balloon.marks.push_back(Edged(Outline(Drop(), {0.85f, 0.95f, 1, 1}, {0, 0.02f}, {0.5f, 0.5f}), {0.1f, 0.3f, 0.6f, 1}, 1.5f));
  balloon.marks.push_back(Figure(SpriteShape::Diamond, {0.12f, 0.35f, 0.7f, 1}, {0, -0.95f}, {0.12f, 0.1f}));
  Add(balloon);

  // Carrot: an orange root with green leaves.
  SpriteDrawing carrot = Clear(kind(BubbleType::Carrot));
  for (float turn : {-30.0f, 0.0f, 30.0f})
    carrot.marks.push_back(Edged(Figure(SpriteShape::Circle, {0.3f, 0.7f, 0.2f, 1},
                                        {std::sin(turn * kPi / 180) * -0.3f, 0.72f}, {0.1f, 0.26f}, turn),
                                 {0.1f, 0.35f, 0.05f, 1}, 1));
  carrot.marks.push_back(Edged(Outline(Carrot(), {1, 0.55f, 0.12f, 1}, {0, -0.05f}, {0.85f, 0.85f}), {0.6f, 0.28f, 0.02f, 1}, 2));
  for (float y : {0.05f, -0.3f}) carrot.marks.push_back(Figure(SpriteShape::Rect, {0.75f, 0.35f, 0.05f, 1}, {-0.05f, y}, {0.22f, 0.03f}, 8));
  Add(carrot);

  // Magic: a deep violet ball with a great sparkle and two small ones.
  SpriteDrawing magic = Ball(kind(BubbleType::Magic), {0.46f, 0.20f, 0.78f, 1});
  magic.marks.push_back(Edged(Outline(Spiky(4, 0.3f), kWhite, {0, 0}, {0.6f, 0.6f}), {0.85f, 0.6f, 1, 1}, 1.5f));
  magic.marks.push_back(Outline(Spiky(4, 0.3f), {1, 0.9f, 0.5f, 1}, {0.52f, 0.5f}, {0.2f, 0.2f}));
  magic.marks.push_back(Outline(Spiky(4, 0.3f), {1, 0.9f, 0.5f, 1}, {-0.5f, -0.48f}, {0.16f, 0.16f}));
  Add(magic);

  // Wolf: a grey ball with ears and yellow eyes.
  SpriteDrawing wolf = Ball(BubbleHandler::kWolfName, {0.45f, 0.46f, 0.52f, 1});
  for (float x : {-0.5f, 0.5f})
    wolf.marks.push_back(Edged(Outline(Triangle(), {0.3f, 0.3f, 0.36f, 1}, {x, 0.62f}, {0.26f, 0.3f}), kInk, 1.5f));
  for (float x : {-0.28f, 0.28f}) wolf.marks.push_back(Edged(Figure(SpriteShape::Circle, {1, 0.85f, 0.2f, 1}, {x, 0.12f}, {0.12f, 0.09f}), kInk, 1));
  wolf.marks.push_back(Figure(SpriteShape::Circle, {0.8f, 0.8f, 0.84f, 1}, {0, -0.35f}, {0.32f, 0.24f}));
  wolf.marks.push_back(Figure(SpriteShape::Circle, kInk, {0, -0.24f}, {0.09f, 0.07f}));
  Add(wolf);
}

// The boosters as bubbles: they must read at a glance as what they will do.
void AddBoosters() {
  const auto kind = [](BubbleType t) { return BubbleHandler::KindSpriteName(Code(t)); };

  // Fire: a black bomb with a lit fuse and a flame on its face.
  SpriteDrawing bomb = Ball(kind(BubbleType::Fire), {0.20f, 0.20f, 0.26f, 1});
  bomb.marks.push_back(Figure(SpriteShape::RoundedRect, {0.55f, 0.55f, 0.6f, 1}, {0.45f, 0.62f}, {0.16f, 0.12f}, -40));
  bomb.marks.push_back(Figure(SpriteShape::Rect, {0.8f, 0.65f, 0.4f, 1}, {0.62f, 0.8f}, {0.05f, 0.14f}, -40));
  bomb.marks.push_back(Outline(Spiky(8, 0.45f), {1, 0.85f, 0.2f, 1}, {0.76f, 0.92f}, {0.2f, 0.2f}));
  bomb.marks.push_back(Edged(Outline(Flame(), {1, 0.45f, 0.08f, 1}, {-0.05f, -0.08f}, {0.42f, 0.5f}), {0.55f, 0.12f, 0.02f, 1}, 1.5f));
  bomb.marks.push_back(Outline(Flame(), {1, 0.88f, 0.3f, 1}, {-0.05f, -0.2f}, {0.2f, 0.26f}));
  Add(bomb);

  // Lightning: a navy ball with a yellow bolt.
  SpriteDrawing lightning = Ball(kind(BubbleType::Lightning), {0.14f, 0.24f, 0.58f, 1});
  lightning.marks.push_back(Edged(Outline(Bolt(), {1, 0.88f, 0.2f, 1}, {0, 0}, {0.5f, 0.72f}), {0.45f, 0.3f, 0}, 1.5f));
  Add(lightning);

  // Rainbow: a white ball with the arcs of a rainbow.
  SpriteDrawing rainbow = Ball(kind(BubbleType::Rainbow), {0.96f, 0.96f, 1, 1});
  const Color arcs[] = {{0.9f, 0.16f, 0.2f, 1}, {1, 0.58f, 0.1f, 1}, {0.98f, 0.88f, 0.15f, 1},
                        {0.3f, 0.76f, 0.22f, 1}, {0.16f, 0.36f, 0.92f, 1}, {0.55f, 0.25f, 0.8f, 1}};
  for (int i = 0; i < 6; ++i)
    rainbow.marks.push_back(Ring(arcs[i], 0.82f - 0.1f * static_cast<float>(i), 0.1f, SpriteClip::Top, {0, -0.3f}));
  Add(rainbow);

  // Beam: a gold ball crossed top to bottom by a white beam.
  SpriteDrawing beam = Ball(kind(BubbleType::Beam), {1, 0.76f, 0.16f, 1});
  beam.marks.push_back(Figure(SpriteShape::Rect, {1, 1, 0.85f, 0.55f}, {0, 0}, {0.26f, 1}));
  beam.marks.push_back(Figure(SpriteShape::Rect, kWhite, {0, 0}, {0.1f, 1}));
  for (float y : {0.62f, -0.62f})
    beam.marks.push_back(Edged(Outline(Triangle(), kWhite, {0, y}, {0.24f, 0.2f}, y > 0 ? 0.0f : 180.0f), {0.6f, 0.4f, 0}, 1.5f));
  beam.marks.push_back(Edged(Figure(SpriteShape::Diamond, kWhite, {0, 0}, {0.2f, 0.2f}), {0.6f, 0.4f, 0}, 1.5f));
  Add(beam);
}

}  // namespace

Color BubbleFill(int colour) { return colour >= 0 && colour < 6 ? kColours[colour] : kWhite; }

void RegisterBubbleSprites() {
  AddColourBubbles();
  AddWrappers();
  AddKinds();
  AddBoosters();
}
