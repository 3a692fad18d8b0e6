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

// Marks paint over the body in order, may reach past it, and follow their own shape, polygon, place,
// rotation and clip; the drawing's clip cuts body and marks alike.
TEST(SpriteRasteriser, MarksAndClipsPaintWhereTheySay) {
  const Color32 blue(20, 60, 230, 255), white(255, 255, 255, 255), black(0, 0, 0, 255), none(0, 0, 0, 0);
  auto at = [](const std::vector<Color32>& px, int x, int y) { return px[static_cast<size_t>(y) * 64 + x]; };

  SpriteDrawing ball = Drawing(SpriteShape::Circle, blue.ToColor());
  SpriteMark square;
  square.shape = SpriteShape::Rect;
  square.halfSize = {0.25f, 0.25f};
  square.outline = 2;  // 16 pixels across, a black edge of 2 around
  ball.marks.push_back(square);
  SpriteMark triangle;  // an upward triangle in the upper right, turned upside down
  triangle.polygon = {{-1, -1}, {1, -1}, {0, 1}};
  triangle.color = Color::black();
  triangle.center = {0.5f, 0.5f};
  triangle.halfSize = {0.2f, 0.2f};
  triangle.rotation = 180;
  ball.marks.push_back(triangle);
  SpriteMark beyond;  // past the disc, in the corner
  beyond.shape = SpriteShape::Rect;
  beyond.center = {-0.9f, 0.9f};
  beyond.halfSize = {0.08f, 0.08f};
  ball.marks.push_back(beyond);

  auto px = Paint(ball, 64, 64);
  EXPECT_EQ(at(px, 32, 32), white) << "the square at the centre";
  EXPECT_EQ(at(px, 32 + 9, 32), black) << "its outline";
  EXPECT_EQ(at(px, 32 + 13, 32), blue) << "the body beyond it";
  // The triangle's box spans 42..54 across and 10..22 down (y up: centre 16 above the middle).
  EXPECT_EQ(at(px, 48, 11), black) << "turned over, its wide side is at the top";
  EXPECT_EQ(at(px, 43, 21), blue) << "and its point at the bottom";
  EXPECT_EQ(at(px, 3, 3), white) << "a mark past the body";

  SpriteDrawing right = ball;
  right.clip = SpriteClip::Right;
  auto half = Paint(right, 64, 64);
  EXPECT_EQ(at(half, 10, 32), none) << "the left half is cut";
  EXPECT_EQ(at(half, 3, 3), none) << "and the mark in it";
  EXPECT_EQ(at(half, 54, 32), blue) << "the right half stays";

  SpriteDrawing arc = Drawing(SpriteShape::Circle, Color::clear());
  SpriteMark ring;
  ring.shape = SpriteShape::Ring;
  ring.halfSize = {0.8f, 0.8f};
  ring.thickness = 0.2f;
  ring.clip = SpriteClip::Top;
  arc.marks.push_back(ring);
  auto rainbow = Paint(arc, 64, 64);
  EXPECT_EQ(at(rainbow, 32, 32 - 23), white) << "the ring's upper band";
  EXPECT_EQ(at(rainbow, 32, 32 + 23), none) << "its lower half is cut";
  EXPECT_EQ(at(rainbow, 32, 32), none) << "nothing inside the band, and a clear body";
}

}  // namespace
}  // namespace engine::sdl
