// The engine's sprite set: plain shapes, and the drawings of the layers that have not registered their
// own yet, drawn from shapes. Icons are shapes with a short glyph; panels and buttons are rounded
// rectangles with nine-slice borders. The bubbles are the puzzle's (puzzle/bubble_sprites.cpp).

#include <string>

#include "engine/render/sprite_catalogue.h"

namespace engine::detail {
namespace {

// The name becomes the end of sprite names: "red" yields obj_guideline_red and obj_levelball_red.
struct Hue {
  const char* name;
  Color color;
};

constexpr Hue kBubbleColours[] = {
    {"red", {0.90f, 0.20f, 0.22f, 1}},   {"green", {0.30f, 0.80f, 0.25f, 1}}, {"blue", {0.20f, 0.40f, 0.95f, 1}},
    {"orange", {1.00f, 0.60f, 0.10f, 1}}, {"pink", {0.95f, 0.45f, 0.75f, 1}}, {"sky", {0.35f, 0.80f, 0.95f, 1}},
};

constexpr Color kGold{1.0f, 0.80f, 0.15f, 1};
constexpr Color kGrey{0.55f, 0.55f, 0.58f, 1};
constexpr Color kDark{0.12f, 0.12f, 0.16f, 1};
constexpr Color kWhite{1, 1, 1, 1};

SpriteDrawing Make(std::string name, SpriteShape shape, Color fill, Color accent, float w, float h,
                   std::string glyph = {}) {
  return ShapeDrawing(name, shape, fill, accent, {w, h}, std::move(glyph));
}

// A shaded circle whose accent is a darker shade of its own fill, so callers choose one colour
// only.
SpriteDrawing Ball(std::string name, Color fill, std::string glyph = {}) {
  SpriteDrawing d = Make(std::move(name), SpriteShape::Circle, fill, fill * 0.55f, 64, 64, std::move(glyph));
  // Scaling the fill may have scaled its alpha as well, so the accent is made opaque again.
  d.accent.a = 1;
  d.shaded = true;
  return d;
}

SpriteDrawing Panel(std::string name, Color fill, Color accent, float w, float h, float radius, std::string glyph = {}) {
  SpriteDrawing d = Make(std::move(name), SpriteShape::RoundedRect, fill, accent, w, h, std::move(glyph));
  d.cornerRadius = radius;
  d.outline = 3;
  // The border takes in the whole rounded corner and the outline of 3, so stretching the middle
  // does not distort them. A radius of 18 gives 22 on each side, leaving 52 of a 96-wide panel to
  // stretch; width and height must stay above twice the border.
  d.borderLeft = d.borderRight = d.borderBottom = d.borderTop = radius + 4;
  return d;
}

}  // namespace

// Sprites are asked for by these strings, as Animator does through SetSprite, so a name changed
// here must be changed in its users too; the compiler will not notice a mismatch.
void RegisterBuiltinSprites() {
  auto add = [](SpriteDrawing d) { SpriteCatalogue::Register(std::move(d)); };

  // Plain shapes for generated views and effects.
  add(Make("white", SpriteShape::Rect, kWhite, kWhite, 8, 8));
  add(Make("particle", SpriteShape::Circle, kWhite, kWhite, 16, 16));
  add(Panel("panel", {0.16f, 0.20f, 0.32f, 0.95f}, {0.55f, 0.65f, 0.9f, 1}, 96, 96, 18));
  add(Panel("button", {0.25f, 0.65f, 0.30f, 1}, {0.10f, 0.35f, 0.12f, 1}, 160, 64, 20));
  add(Make("on", SpriteShape::RoundedRect, {0.30f, 0.80f, 0.30f, 1}, kWhite, 48, 48, "v"));
  // The same size and shape as "on", so swapping the two changes only the fill and the glyph.
  add(Make("off", SpriteShape::RoundedRect, kGrey, kWhite, 48, 48));

  // Guide dots and level balls in every bubble colour (the bubbles themselves are the puzzle's).
  for (const Hue& h : kBubbleColours) {
    std::string c = h.name;
    add(Make("obj_guideline_" + c, SpriteShape::Circle, h.color, h.color, 16, 16));
    add(Ball("obj_levelball_" + c, h.color));
  }
  // The guide dots from here on are named apart from the colour loop, since their endings are not
  // bubble colours.
  add(Make("obj_guideline", SpriteShape::Circle, kWhite, kWhite, 16, 16));
  add(Make("obj_guideline_beam", SpriteShape::Circle, {1, 0.95f, 0.4f, 1}, kWhite, 16, 16));
  add(Make("obj_guideline_bomb", SpriteShape::Circle, {0.95f, 0.35f, 0.1f, 1}, kWhite, 16, 16));
  add(Make("obj_guideline_lightning", SpriteShape::Circle, {0.6f, 0.85f, 1, 1}, kWhite, 16, 16));
  add(Make("obj_guideline_rainbow", SpriteShape::Circle, {0.8f, 0.5f, 1, 1}, kWhite, 16, 16));

  // The moves markers.
  add(Ball("bbl_plus_2", {0.30f, 0.80f, 0.35f, 1}, "+2"));
  add(Ball("bbl_minus_2", {0.85f, 0.30f, 0.30f, 1}, "-2"));

  // Reward icons.
  add(Make("icon_bomb", SpriteShape::Circle, kDark, {1, 0.5f, 0.1f, 1}, 64, 64, "B"));
  add(Make("img_coin_s", SpriteShape::Circle, kGold, {0.7f, 0.5f, 0.05f, 1}, 40, 40, "$"));
  add(Make("img_coin_15", SpriteShape::Circle, kGold, {0.7f, 0.5f, 0.05f, 1}, 64, 64, "15"));
  add(Make("img_coin_90", SpriteShape::Circle, kGold, {0.7f, 0.5f, 0.05f, 1}, 72, 72, "90"));
  add(Make("img_coin_200", SpriteShape::Circle, kGold, {0.7f, 0.5f, 0.05f, 1}, 80, 80, "200"));
  add(Make("img_star_s_empty", SpriteShape::Star, kGrey.WithAlpha(0.6f), kGrey, 40, 40));
  // The zero is part of the text, giving particle_line01 to particle_line04; a tenth would come
  // out as particle_line010.
  for (int i = 1; i <= 4; ++i)
    add(Make("particle_line0" + std::to_string(i), SpriteShape::Rect, {1, 1, 0.8f, 0.9f}, kWhite, 64, 8));

  // Settings switches.
  const char* switches[][2] = {{"bgm", "M"}, {"sfx", "S"}, {"noti", "N"}, {"haptic", "H"}};
  for (auto& s : switches) {
    add(Make(std::string("icon_") + s[0] + "_on", SpriteShape::Circle, {0.30f, 0.75f, 0.35f, 1}, kWhite, 56, 56, s[1]));
    add(Make(std::string("icon_") + s[0] + "_off", SpriteShape::Circle, kGrey, kDark, 56, 56, s[1]));
  }

  // Tutorial pictures.
  const char* tutorials[][2] = {{"cloud", "~"}, {"duo", "2"},     {"ghost", "G"},   {"ice", "I"},
                                {"lightning", "Z"}, {"metal", "M"}, {"minus", "-"}, {"morph", "?"},
                                {"paint", "P"},     {"plus", "+"},  {"rainbow", "R"}, {"spike", "*"},
                                {"wood", "W"}};
  for (auto& t : tutorials)
    add(Panel(std::string("img_tuto_") + t[0], {0.95f, 0.93f, 0.85f, 1}, {0.5f, 0.4f, 0.3f, 1}, 200, 140, 16, t[1]));

  // Offer art and quest boxes.
  add(Panel("img_xmaspack", {0.80f, 0.15f, 0.15f, 1}, kWhite, 160, 160, 20, "X"));
  add(Panel("img_valentinepack", {0.95f, 0.40f, 0.60f, 1}, kWhite, 160, 160, 20, "V"));
  add(Panel("btn_xmaspack", {0.80f, 0.15f, 0.15f, 1}, kWhite, 96, 96, 18, "X"));
  add(Panel("btn_valentinepack", {0.95f, 0.40f, 0.60f, 1}, kWhite, 96, 96, 18, "V"));
  // Each kind brings its own trailing underscore, so the empty one gives obj_questbox_top and
  // "gold_" gives obj_questbox_gold_top, with no doubled or missing separator.
  const struct {
    const char* kind;
    Color fill;
  } boxes[] = {{"", {0.6f, 0.45f, 0.3f, 1}}, {"white_", {0.95f, 0.95f, 0.95f, 1}}, {"gold_", kGold}};
  for (const auto& b : boxes) {
    // The edge is a darker shade of the fill, with alpha set back to 1 after the scaling.
    Color edge = (b.fill * 0.7f).WithAlpha(1);
    // Top and bottom are separate sprites of equal width; their heights of 32 and 64 stack to a 96
    // by 96 box.
    add(Make(std::string("obj_questbox_") + b.kind + "top", SpriteShape::Rect, b.fill, edge, 96, 32));
    add(Make(std::string("obj_questbox_") + b.kind + "bottom", SpriteShape::Rect, b.fill, edge, 96, 64));
  }
}

}  // namespace engine::detail
