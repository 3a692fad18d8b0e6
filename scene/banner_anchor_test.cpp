#include "scene/banner_anchor.h"

#include <gtest/gtest.h>

#include "platform/ads_service.h"
#include "scene/custom_banner_anchor.h"
#include "scene/layout_test_fixture.h"
#include "scene/orientation_observer.h"

namespace {

using engine::GameObject;
using engine::LogType;

// 5 mm at the default 160 dpi is 31.496 pixels; on 640 x 960 a pixel is 20/960 of a unit.
constexpr float kUnitPerPixel = 20.0f / 960;
constexpr float kFiveMillimetres = 5 * 160 / 25.4f * kUnitPerPixel;

class BannerAnchorTest : public layout_testing::LayoutTest {
 protected:
  template <class T>
  T* Bar(const char* name, float offsetMilli = 5) {
    return MakeBar<T>(name, [offsetMilli](T& a) { a.offsetMilli = offsetMilli; });
  }
  static float Y(const BannerAnchorBase* a) { return a->transform().position().y; }
};

// No banner (none loaded, or ads bought off) leaves the anchor its margin above the bottom edge, a
// loaded one lifts it by its height; always one frame after it was enabled, x and z untouched.
TEST_F(BannerAnchorTest, TheAnchorSitsAboveTheBannerAndItsMarginOneFrameAfterEnabling) {
  struct Row {
    const char* name;
    float bannerPixels;
    float lift;
  };
  const Row rows[] = {
      {"no banner loaded", 0, 0},
      {"a banner of 96 pixels", 96, 2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Restart();
    MakeScreen(640, 960, 3);
    Hollyfen::AdsService::SetBannerHeightInPixel(r.bannerPixels);
    auto* a = Bar<BannerAnchor>("bar");
    EXPECT_FLOAT_EQ(Y(a), 2);  // not yet
    Step();
    EXPECT_NEAR(Y(a), 3 - 10 + r.lift + kFiveMillimetres, 1e-4);
    EXPECT_EQ(a->transform().position().x, 1);
    EXPECT_EQ(a->transform().position().z, 3);
  }
}

TEST_F(BannerAnchorTest, SwitchingTheBannerOffMovesEveryAnchorOfItsClassAtOnceAndOnlyOnAChange) {
  MakeScreen(640, 960);
  Hollyfen::AdsService::SetBannerHeightInPixel(96);
  auto* first = Bar<BannerAnchor>("first", 0);
  auto* second = Bar<BannerAnchor>("second", 0);
  auto* custom = Bar<CustomBannerAnchor>("custom", 0);
  Step();
  ASSERT_NEAR(Y(first), -8, 1e-4);
  ASSERT_EQ(BannerAnchor::bannerAnchors(), (std::vector<BannerAnchorBase*>{first, second}));

  BannerAnchor::SetBannerActive(false);
  EXPECT_FALSE(BannerAnchor::BannerActive());
  EXPECT_NEAR(Y(first), -10, 1e-4);
  EXPECT_NEAR(Y(second), -10, 1e-4);
  EXPECT_NEAR(Y(custom), -8, 1e-4);  // the other class keeps its own switch
  EXPECT_TRUE(CustomBannerAnchor::BannerActive());

  first->transform().SetPosition({1, 7, 3});
  BannerAnchor::SetBannerActive(false);  // the same value: nothing is placed
  EXPECT_FLOAT_EQ(Y(first), 7);

  second->SetEnabled(false);  // a disabled anchor leaves the registry and is not moved
  BannerAnchor::SetBannerActive(true);
  EXPECT_NEAR(Y(first), -8, 1e-4);
  EXPECT_NEAR(Y(second), -10, 1e-4);
  EXPECT_EQ(BannerAnchor::bannerAnchors(), std::vector<BannerAnchorBase*>{first});
}

// The custom anchor keeps to the band's bottom (camera y - 10) where the screen is taller than it.
TEST_F(BannerAnchorTest, TheCustomAnchorNeverSitsBelowTheBandOnTallScreens) {
  struct Row {
    int height;
    float bannerPixels;
    float expected;
  };
  const Row rows[] = {
      {1152, 0, 4 - 10},         // 24 units high: not at the bottom edge (4 - 12)
      {1152, 192, 4 - 12 + 4},   // a banner of 4 units lifts it above the band's bottom
      {960, 0, 4 - 10},          // exactly the band
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.height);
    Restart();
    MakeScreen(640, r.height, 4);
    Hollyfen::AdsService::SetBannerHeightInPixel(r.bannerPixels);
    auto* a = Bar<CustomBannerAnchor>("bar", 0);
    auto* plain = Bar<BannerAnchor>("plain", 0);
    Step();
    EXPECT_NEAR(Y(a), r.expected, 1e-4);
    EXPECT_NEAR(Y(plain), 4 - r.height / 48.0f / 2 + r.bannerPixels / 48, 1e-4);
  }
}

TEST_F(BannerAnchorTest, TheBottomEdgeFollowsTheOriginOfTheCameraWhoseSettingsApply) {
  engine::ToolkitCamera* cam = MakeScreen(640, 960, 5);
  auto* settings = GameObject::Create("settings")->AddComponent<engine::ToolkitCamera>();
  settings->SetOrthographicOrigin(engine::OrthographicOrigin::BottomLeft);
  cam->SetInheritSettings(settings);
  auto* a = Bar<BannerAnchor>("bar", 0);
  Step();
  EXPECT_NEAR(Y(a), 5, 1e-4);  // a bottom-left origin puts the bottom edge at the camera
}

TEST_F(BannerAnchorTest, WithoutAToolkitCameraUnderItsScreenTheAnchorIsReportedAndStays) {
  for (bool plainCamera : {false, true}) {
    Restart();
    screen = GameObject::Create("PlayScene");
    screen->AddComponent<layout_testing::LayoutScreenHandler>();
    if (plainCamera) GameObject::Create("cam", screen)->AddComponent<engine::Camera>();
    auto* a = Bar<BannerAnchor>("bar");
    auto* c = Bar<CustomBannerAnchor>("custom");
    Step();
    EXPECT_FLOAT_EQ(Y(a), 2);
    EXPECT_FLOAT_EQ(Y(c), 2);
    EXPECT_TRUE(logs->Contains(LogType::Exception, "BannerAnchor.UpdatePosition()_Camera_is_null_:_Go[bar]"));
    EXPECT_TRUE(logs->Contains(LogType::Exception, "BannerAnchor.UpdatePosition()_Camera_is_null_:_Go[custom]"));
  }
}

// A completed orientation change places the anchor again one frame later; a disabled one stays put.
TEST_F(BannerAnchorTest, EachCompletedOrientationChangePlacesTheAnchorAgainAFrameLater) {
  MakeScreen(640, 960);
  auto* a = Bar<BannerAnchor>("bar", 0);
  auto* off = Bar<BannerAnchor>("off", 0);
  Step();
  off->SetEnabled(false);
  engine::Screen::SetResolution(1080, 1920);  // 23.70 units high
  OrientationObserver::onChange.Invoke(engine::ScreenOrientation::Portrait);
  EXPECT_NEAR(Y(a), -10, 1e-4);
  Step();
  EXPECT_NEAR(Y(a), -1920.0f / (1080.0f / 640) / 48 / 2, 1e-4);
  EXPECT_NEAR(Y(off), -10, 1e-4);
  EXPECT_EQ(OrientationObserver::onChange.size(), 1u);
}

}  // namespace
