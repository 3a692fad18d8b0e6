// The drawings of the settings panel: its four switches, each on (green, white picture) and off (grey,
// with a red stroke across, so the state reads without seeing colour), the leaderboard's podium and the
// play screen's pause button.
#include <string>
#include <vector>

#include "engine/render/sprite_catalogue.h"
#include "engine/render/sprite_drawing.h"
#include "screens/screens_templates.h"
#include "screens/sprite_marks.h"

using engine::Color;
using engine::SpriteDrawing;
using engine::SpriteMark;
using engine::SpriteShape;
using engine::Vector2;
using SpriteMarks::Figure;
using SpriteMarks::Polygon;

namespace {

// The marks are measured in halves of a side, so 0.5 is 22 pixels on this 88-pixel disc and 14 on
// the 56-pixel pause button.
constexpr float kIconPixels = 88;
constexpr Color kOn{0.30f, 0.75f, 0.35f, 1};
constexpr Color kOff{0.55f, 0.56f, 0.60f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kDark{0.20f, 0.21f, 0.25f, 1};
constexpr Color kStroke{0.88f, 0.22f, 0.22f, 1};
constexpr Color kGold{1.0f, 0.80f, 0.20f, 1};

// The clip keeps the right half of the ring. The centre is the same for each radius, so the
// speaker's two waves stay concentric.
SpriteMark Arc(Color colour, float radius, float thickness) {
  SpriteMark m = Figure(SpriteShape::Ring, colour, {0.05f, 0}, {radius, radius});
  m.thickness = thickness;
  m.clip = engine::SpriteClip::Right;
  return m;
}

// The pictures, drawn in `ink`.
std::vector<SpriteMark> Music(Color ink) {
  // Each stem ends at the middle of its note head: 0.06 - 0.42 = -0.36 on the left, 0.16 - 0.42 =
  // -0.26 on the right. The beam is tilted because the stem tops differ, 0.48 against 0.58.
  return {Figure(SpriteShape::Circle, ink, {-0.32f, -0.36f}, {0.17f, 0.13f}, 20),
          Figure(SpriteShape::Circle, ink, {0.30f, -0.26f}, {0.17f, 0.13f}, 20),
          Figure(SpriteShape::Rect, ink, {-0.175f, 0.06f}, {0.045f, 0.42f}),
          Figure(SpriteShape::Rect, ink, {0.445f, 0.16f}, {0.045f, 0.42f}),
          Figure(SpriteShape::Rect, ink, {0.135f, 0.52f}, {0.34f, 0.08f}, 9.5f)};
}

std::vector<SpriteMark> Speaker(Color ink) {
  // The box ends at x = -0.44 + 0.12 = -0.32 with half-height 0.17, exactly the cone's narrow
  // edge; move both together.
  return {Figure(SpriteShape::Rect, ink, {-0.44f, 0}, {0.12f, 0.17f}),
          Polygon({{-0.32f, 0.17f}, {0.0f, 0.44f}, {0.0f, -0.44f}, {-0.32f, -0.17f}}, ink), Arc(ink, 0.3f, 0.08f),
          Arc(ink, 0.52f, 0.08f)};
}

std::vector<SpriteMark> Bell(Color ink) {
  // The outline runs down the right side, along the base at y = -0.32 and up the left. Points
  // mirror each other in x, so change them in pairs.
  return {Polygon({{0, 0.5f}, {0.16f, 0.46f}, {0.26f, 0.32f}, {0.3f, 0.05f}, {0.36f, -0.2f}, {0.5f, -0.32f},
                   {-0.5f, -0.32f}, {-0.36f, -0.2f}, {-0.3f, 0.05f}, {-0.26f, 0.32f}, {-0.16f, 0.46f}},
                  ink),
          Figure(SpriteShape::Circle, ink, {0, 0.55f}, {0.07f, 0.07f}),
          Figure(SpriteShape::Circle, ink, {0, -0.43f}, {0.11f, 0.09f})};
}

// `screen` has to equal the disc's fill, so that the inner rectangle looks like a hole in the
// phone.
std::vector<SpriteMark> Buzz(Color ink, Color screen) {
  std::vector<SpriteMark> marks = {Figure(SpriteShape::RoundedRect, ink, {0, 0}, {0.21f, 0.4f}),
                                   Figure(SpriteShape::Rect, screen, {0, 0.02f}, {0.14f, 0.28f})};
  for (float side : {-1.0f, 1.0f}) {
    marks.push_back(Figure(SpriteShape::Rect, ink, {0.36f * side, 0}, {0.035f, 0.17f}));
    marks.push_back(Figure(SpriteShape::Rect, ink, {0.5f * side, 0}, {0.035f, 0.1f}));
  }
  return marks;
}

// Returned unregistered, so a caller can still change it, as the pause button does with its size.
SpriteDrawing Round(std::string name, Color fill, Color edge, std::vector<SpriteMark> marks) {
  SpriteDrawing d;
  d.name = std::move(name);
  d.shape = SpriteShape::Circle;
  d.fill = fill;
  d.accent = edge;
  d.outline = 3;
  d.size = {kIconPixels, kIconPixels};
  d.marks = std::move(marks);
  return d;
}

// Registers a pair under built names: "bgm" gives "icon_bgm_on" and "icon_bgm_off". The popup's
// template asks for the "_on" names as text, so both places must agree.
void AddSwitch(const char* name, std::vector<SpriteMark> on, std::vector<SpriteMark> off) {
  engine::SpriteCatalogue::Register(Round(std::string("icon_") + name + "_on", kOn, kWhite, std::move(on)));
  SpriteMark stroke = Figure(SpriteShape::Rect, kStroke, {0, 0}, {0.78f, 0.075f}, 45);
  stroke.outline = 2;
  stroke.outlineColor = kWhite;
  // Added last, to lie over the picture.
  off.push_back(stroke);
  engine::SpriteCatalogue::Register(Round(std::string("icon_") + name + "_off", kOff, kDark, std::move(off)));
}

}  // namespace

void RegisterSettingPopupSprites() {
  AddSwitch("bgm", Music(kWhite), Music(kDark));
  AddSwitch("sfx", Speaker(kWhite), Speaker(kDark));
  AddSwitch("noti", Bell(kWhite), Bell(kDark));
  AddSwitch("haptic", Buzz(kWhite, kOn), Buzz(kDark, kOff));

  // The three steps share a base at y = -0.5 (-0.17 - 0.33, -0.28 - 0.22, -0.35 - 0.15); only
  // their tops differ.
  engine::SpriteCatalogue::Register(Round("icon_leaderboard", {0.25f, 0.45f, 0.85f, 1}, kWhite,
                                         {Figure(SpriteShape::Rect, kWhite, {0, -0.17f}, {0.17f, 0.33f}),
                                          Figure(SpriteShape::Rect, kWhite, {-0.35f, -0.28f}, {0.16f, 0.22f}),
                                          Figure(SpriteShape::Rect, kWhite, {0.35f, -0.35f}, {0.16f, 0.15f}),
                                          Figure(SpriteShape::Star, kGold, {0, 0.38f}, {0.22f, 0.22f})}));

  // The play screen's pause button: two bars.
  SpriteDrawing pause = Round("btn_pause", kOn, kWhite,
                              {Figure(SpriteShape::RoundedRect, kWhite, {-0.22f, 0}, {0.12f, 0.42f}),
                               Figure(SpriteShape::RoundedRect, kWhite, {0.22f, 0}, {0.12f, 0.42f})});
  pause.size = {56, 56};
  engine::SpriteCatalogue::Register(std::move(pause));
}
