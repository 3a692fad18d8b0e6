#include "engine/sdl/sprite_rasteriser.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::sdl {
namespace {

std::vector<Color32> Paint(const SpriteDrawing& d, int w, int h, PixelRect crop = {}) {
  if (crop.width == 0) crop = {0, 0, w, h};
  std::vector<Color32> px(static_cast<size_t>(crop.width) * crop.height);
  SpriteRasteriser::Paint(d, w, h, crop, px.data());
  return px;
}

SpriteDrawing Drawing(SpriteShape shape, Color fill, Color accent = Color::black(), float outline = 0) {
  SpriteDrawing d;
  d.shape = shape;
  d.fill = fill;
  d.accent = accent;
  d.outline = outline;
  d.size = {64, 64};
  return d;
}

// Each shape at 64 x 64: what its centre, a corner and the middle of its left edge show.
TEST(SpriteRasteriser, ShapesCoverWhatTheirNameSays) {
  const Color32 red(230, 50, 40, 255), none(0, 0, 0, 0);
  struct Case {
    const char* name;
    SpriteDrawing drawing;
    Color32 centre, corner, leftEdge;
  };
  SpriteDrawing panel = Drawing(SpriteShape::RoundedRect, red.ToColor(), Color::white(), 3);
  panel.cornerRadius = 16;
  const Case cases[] = {
      {"rect", Drawing(SpriteShape::Rect, red.ToColor()), red, red, red},
      {"disc", Drawing(SpriteShape::Circle, red.ToColor()), red, none, red},
      {"panel with an outline", panel, red, none, Color32(255, 255, 255, 255)},
      {"diamond", Drawing(SpriteShape::Diamond, red.ToColor()), red, none, red},  // a tip
      {"star", Drawing(SpriteShape::Star, red.ToColor()), red, none, none},
      {"ring", Drawing(SpriteShape::Ring, red.ToColor(), Color::black(), 4), none, none, red},
  };
  for (const Case& c : cases) {
    auto px = Paint(c.drawing, 64, 64);
    EXPECT_EQ(px[32 * 64 + 32], c.centre) << c.name;
    EXPECT_EQ(px[0], c.corner) << c.name;
    EXPECT_EQ(px[32 * 64 + 1], c.leftEdge) << c.name;
  }
}

// Layers paint over the body in order, inside their area (fractions, origin bottom left): three
// stripes and a disc over the middle one, as a flag is drawn.
TEST(SpriteRasteriser, LayersPaintTheirShapesInsideTheirAreasInOrder) {
  const Color32 black(0, 0, 0, 255), red(255, 0, 0, 255), gold(255, 204, 0, 255), white(255, 255, 255, 255);
  SpriteDrawing flag = Drawing(SpriteShape::Rect, black.ToColor());
  flag.size = {60, 36};
  flag.layers = {{SpriteShape::Rect, red.ToColor(), {0, 1 / 3.0f, 1, 1 / 3.0f}},
                 {SpriteShape::Rect, gold.ToColor(), {0, 0, 1, 1 / 3.0f}},
                 {SpriteShape::Circle, white.ToColor(), {0.4f, 0.3f, 0.2f, 0.4f}}};
  auto px = Paint(flag, 60, 36);
  auto at = [&](int x, int y) { return px[static_cast<size_t>(y) * 60 + x]; };  // row 0 at the top
  EXPECT_EQ(at(5, 5), black);
  EXPECT_EQ(at(5, 18), red);
  EXPECT_EQ(at(5, 30), gold);
  EXPECT_EQ(at(30, 18), white);  // the disc over the red stripe
  EXPECT_EQ(at(20, 18), red);    // beside the disc
}

TEST(SpriteRasteriser, ABallIsLitFromTheUpperLeftAndDarkAtTheRim) {
  SpriteDrawing ball = Drawing(SpriteShape::Circle, Color(0.9f, 0.2f, 0.2f, 1));
  ball.shaded = true;
  auto px = Paint(ball, 64, 64);
  auto brightness = [&](int x, int y) {
    Color32 c = px[static_cast<size_t>(y) * 64 + x];
    return c.r + c.g + c.b;
  };
  EXPECT_GT(brightness(22, 20), brightness(32, 32));  // the highlight
  EXPECT_GT(brightness(32, 32), brightness(32, 60));  // the rim
  EXPECT_EQ(px[32 * 64 + 32].a, 255);
}

// Sliced and tiled pieces are crops of the whole drawing at the size the piece implies.
TEST(SpriteRasteriser, ACropIsThatPartOfTheWholePicture) {
  SpriteDrawing panel = Drawing(SpriteShape::RoundedRect, Color(0.2f, 0.3f, 0.5f, 0.9f), Color::white(), 3);
  panel.cornerRadius = 12;
  auto whole = Paint(panel, 200, 90);
  PixelRect crop{150, 60, 50, 30};
  auto part = Paint(panel, 200, 90, crop);
  for (int y = 0; y < crop.height; ++y)
    for (int x = 0; x < crop.width; ++x)
      ASSERT_EQ(part[static_cast<size_t>(y) * crop.width + x], whole[static_cast<size_t>(y + crop.y) * 200 + x + crop.x])
          << x << "," << y;
}

TEST(SpriteRasteriser, APanelStretchedOneWayKeepsRoundCorners) {
  SpriteDrawing panel = Drawing(SpriteShape::RoundedRect, Color(1, 1, 1, 1));
  panel.cornerRadius = 16;
  // Twice as wide as it is authored: the corner arc is as tall as it is wide.
  auto px = Paint(panel, 128, 64);
  int clearX = 0, clearY = 0;
  while (px[static_cast<size_t>(0) * 128 + clearX].a == 0) ++clearX;  // along the top row
  while (px[static_cast<size_t>(clearY) * 128 + 0].a == 0) ++clearY;  // down the left column
  EXPECT_NEAR(clearX, clearY, 1);
}

TEST(SpriteRasteriser, APlaceholderIsACheckerOfItsTwoColours) {
  SpriteDrawing p = Drawing(SpriteShape::Placeholder, Color(1, 0, 1, 1), Color::black());
  auto px = Paint(p, 64, 64);
  EXPECT_EQ(px[4 * 64 + 4], Color32(255, 0, 255, 255));
  EXPECT_EQ(px[4 * 64 + 12], Color32(0, 0, 0, 255));
}

}  // namespace
}  // namespace engine::sdl
