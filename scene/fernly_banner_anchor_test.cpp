/*
 * Runs the helpers on screens built by the layout fixture and compares positions, sizes and log
 * text with values worked out by hand. The table tests restart and rebuild the screen for each
 * row, so a row measures its own view and banner. The last test builds no screen, which is how it
 * reaches the paths without a main camera.
 */
#include "scene/fernly_banner_anchor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads_service.h"
#include "scene/layout_test_fixture.h"

namespace {

using engine::GameObject;
using engine::LogType;
using engine::ScreenOrientation;
using engine::Vector3;

class FernlyBannerAnchorTest : public layout_testing::LayoutTest {
 protected:
  // Starts at (1, 2, 3) so that a test can tell a change of y from a change of x or z.
  GameObject* Bar(const char* name) {
    GameObject* bar = GameObject::Create(name, screen);
    bar->transform().SetLocalPosition({1, 2, 3});
    return bar;
  }
};

// The play screens size the board from this before a level loads, on every window the game accepts.
TEST_F(FernlyBannerAnchorTest, TheScreenAboveTheBannerOnEveryWindowShape) {
  struct Row {
    int width, height;
    float viewWidth, viewHeight;  // the main camera's view in world units
  };
  const Row rows[] = {
      {640, 960, 13.3333f, 20},
      {1080, 1920, 13.3333f, 23.7037f},
      {960, 640, 20, 13.3333f},
      {64, 16384, 13.3333f, 3413.33f},
      {16384, 64, 3413.33f, 13.3333f},
  };
  for (const Row& r : rows)
    for (int banner : {0, 50}) {
      SCOPED_TRACE(::testing::Message() << r.width << "x" << r.height << " banner " << banner);
      Restart();
      const bool landscape = r.width > r.height;
      engine::ToolkitCamera* cam = MakeScreen(r.width, r.height, 3);
      if (landscape) cam->SetNativeResolution(960, 640);  // as the observer lays out landscape
      Hollyfen::AdsService::SetBannerHeightInPixel(static_cast<float>(banner));
      const engine::Vector2 size = FernlyBannerAnchor::GetScreenSize();
      // On 640 x 960, 50 pixels are 50 * 20 / 960 = 1.0417 units, which leaves 18.9583 of the 20.
      const float bannerWorld = banner * r.viewHeight / r.height;
      // The tolerances scale with the view: near 3413, neighbouring floats are already about
      // 0.00024 apart.
      EXPECT_NEAR(size.x, r.viewWidth, r.viewWidth * 1e-4);
      EXPECT_NEAR(size.y, r.viewHeight - bannerWorld, r.viewHeight * 1e-4);
      EXPECT_NEAR(FernlyBannerAnchor::totalpoint().y, r.viewHeight, r.viewHeight * 1e-4);
      // The 3 is the camera's height, so the 640 x 960 view ends at 3 - 10 = -7 and a 50 pixel
      // banner reaches up to -5.9583.
      EXPECT_NEAR(FernlyBannerAnchor::GetBannerPositionY(), 3 - r.viewHeight / 2 + bannerWorld, r.viewHeight * 1e-4);
    }
}

// 640 x 1056 is 22 units high: one unit of room below the band.
TEST_F(FernlyBannerAnchorTest, TheBottomBarGoesToTheBandUnlessTheBannerTakesMoreThanTheRoomBelowIt) {
  struct Row {
    int bannerPixels;  // 48 per unit
    float y;
    std::vector<std::string> errors;
  };
  const Row rows[] = {
      {24, -10, {"totalpoint.y:22", "num:0.5", "num2:1"}},
      {48, -10, {"totalpoint.y:22", "num:1", "num2:1"}},  // no more room than banner: on its top edge, -11 + 1
      {96, -9, {"totalpoint.y:22", "num:2", "num2:1"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.bannerPixels);
    Restart();
    MakeScreen(640, 1056);
    Hollyfen::AdsService::SetBannerHeightInPixel(static_cast<float>(r.bannerPixels));
    GameObject* bottom = Bar("bottom");
    FernlyBannerAnchor::SetBottomPosition(bottom);
    const Vector3 p = bottom->transform().localPosition();
    EXPECT_NEAR(p.y, r.y, 1e-4);
    EXPECT_EQ(p.x, 1);
    EXPECT_EQ(p.z, 3);
    // The helper logs its three measurements as errors, so a change of their wording, order or
    // number format fails here.
    EXPECT_EQ(logs->Messages(LogType::Error), r.errors);
  }
}

TEST_F(FernlyBannerAnchorTest, TheTopBarComesDownToTheBandAndRowsAreSpacedEvenly) {
  MakeScreen(640, 1152);  // 24 units high
  GameObject* top = Bar("top");
  FernlyBannerAnchor::SetTopPosition(top);
  EXPECT_EQ(top->transform().localPosition(), Vector3(1, -2, 3));

  GameObject* topMask = Bar("topMask");
  GameObject* bottomMask = Bar("bottomMask");
  topMask->transform().SetLocalPosition({0, 12, 0});
  bottomMask->transform().SetLocalPosition({0, -8, 0});
  // The 2 taken off the top mask's y gives |12 - 2| + |-8| = 18. An interval of 18 makes n 1 and
  // the result 9; an interval of 0 makes n infinite, and 18 over infinity is 0.
  EXPECT_FLOAT_EQ(FernlyBannerAnchor::GetWidgetInterval(topMask, bottomMask, 3), 18.0f / 7);  // d 18, n 6
  EXPECT_FLOAT_EQ(FernlyBannerAnchor::GetWidgetInterval(topMask, bottomMask, 18), 9);
  EXPECT_FLOAT_EQ(FernlyBannerAnchor::GetWidgetInterval(topMask, bottomMask, 0), 0);  // no interval, no rows
}

TEST_F(FernlyBannerAnchorTest, WithoutAMainCameraEachHelperReportsOnceAndMovesNothing) {
  GameObject* bar = GameObject::Create("bar");
  bar->transform().SetLocalPosition({1, 2, 3});
  EXPECT_EQ(FernlyBannerAnchor::GetScreenSize(), engine::Vector2());
  FernlyBannerAnchor::SetBottomPosition(bar);
  FernlyBannerAnchor::SetTopPosition(bar);
  EXPECT_EQ(bar->transform().localPosition(), Vector3(1, 2, 3));
  // One report from each of the three calls. The bar exists, so they come from the camera check
  // and not from the null check.
  EXPECT_EQ(logs->Count(LogType::Exception), 3);
  EXPECT_EQ(logs->Count(LogType::Error), 0);
}

}  // namespace
