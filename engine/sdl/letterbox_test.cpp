#include "engine/sdl/letterbox.h"

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

TEST(Letterbox, FitsTheContentWholeAndCentresIt) {
  struct Case {
    int outW, outH;
    float scale, offsetX, offsetY;
  };
  const Case cases[] = {
      {640, 960, 1, 0, 0},        // the authored size
      {1280, 1920, 2, 0, 0},      // twice as dense
      {1280, 960, 1, 320, 0},     // wide: bars left and right
      {640, 1200, 1, 0, 120},     // tall: bars above and below
      {320, 960, 0.5f, 0, 240},   // narrow: smaller, bars above and below
      {641, 960, 1, 0, 0},        // an odd pixel spare stays on the right
  };
  for (const Case& c : cases) {
    Letterbox b = Letterbox::Fit(640, 960, c.outW, c.outH);
    EXPECT_FLOAT_EQ(b.scale, c.scale) << c.outW << "x" << c.outH;
    EXPECT_FLOAT_EQ(b.offsetX, c.offsetX) << c.outW << "x" << c.outH;
    EXPECT_FLOAT_EQ(b.offsetY, c.offsetY) << c.outW << "x" << c.outH;
  }
}

TEST(Letterbox, WindowPointsMapToContentPixelsOnHighDensityDisplays) {
  // A 640 x 600 point window drawn at 1280 x 1200 pixels: the content is 800 pixels tall, in the middle.
  Letterbox b = Letterbox::Fit(640, 960, 1280, 1200, 640, 600);
  EXPECT_FLOAT_EQ(b.scale, 1.25f);
  EXPECT_FLOAT_EQ(b.offsetX, 240);
  Vector2 centre = b.PointToContent({320, 300});
  EXPECT_NEAR(centre.x, 320, 1e-3);
  EXPECT_NEAR(centre.y, 480, 1e-3);
  Vector2 bar = b.PointToContent({10, 300});
  EXPECT_FALSE(b.Contains(bar));
  Vector2 back = b.ToContent(b.ToOutput(Vector2{17, 901}));
  EXPECT_NEAR(back.x, 17, 1e-3);
  EXPECT_NEAR(back.y, 901, 1e-3);
  Vector2 touch = b.FractionToContent({0.5f, 0.5f});
  EXPECT_NEAR(touch.x, 320, 1e-3);
  EXPECT_NEAR(touch.y, 480, 1e-3);
}

}  // namespace
}  // namespace engine::sdl
