// Pictures of the level map as the software renderer draws it, kept beside the test for a person to
// look at: a map of five packages of 20 levels at the start of the game ("level_map_start.png") and
// scrolled up to the third package ("level_map_package3.png"), and each dialog over the map
// ("dialog_<name>.png"). The checks make sure each picture shows what it is named after.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/headless_render_backend.h"
#include "screens/picture_shot.h"
#include "screens/screens_test_fixture.h"

namespace {

using engine::Color32;
using engine::sdl::PngImage;
using screens_testing::ScreensTest;

using picture_testing::kHeight;
using picture_testing::kWidth;

class LevelSceneScreenshotTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    backend_ = engine::HeadlessRenderBackend::Install();
    UseData(5, 20);
  }
  PngImage Shot(const std::string& file) {
    Step();
    return picture_testing::SaveShot(*backend_, file);
  }
  // The pixel at a point of the map's world (the view is 20 units tall around the origin).
  static Color32 At(const PngImage& img, engine::Vector3 world) {
    return img.At(static_cast<int>(kWidth / 2 + world.x * 48), static_cast<int>(kHeight / 2 - world.y * 48));
  }
  // Where the ball of a level stands in the world now.
  static engine::Vector3 BallAt(const Data::Level& level) {
    for (const auto& [index, item] : Map()->themeItems)
      if (LevelHandler* ball = item.FindBall(&level)) return ball->transform().position();
    ADD_FAILURE() << "no ball for level " << level.levelNumber;
    return {};
  }
  // The ball's body: between its pale face and its rim, on the left.
  static Color32 BodyOf(const PngImage& img, const Data::Level& level) {
    return At(img, BallAt(level) + engine::Vector3{-0.7f, 0, 0});
  }
  // As a drag moves it: a little every frame, the window following.
  void ScrollThrough(float target) {
    ScrollArea* scroll = Map()->scroll.get();
    while (scroll->Value() != target) {
      const float v = scroll->Value();
      scroll->SetValue(target > v ? std::min(target, v + 0.02f) : std::max(target, v - 0.02f));
      Step();
    }
    Step(3);
  }
  static bool Greenish(Color32 c) { return c.g > c.r + 40 && c.g > c.b + 40; }
  static bool Bluish(Color32 c) { return c.b > c.r + 60 && c.b > c.g + 30; }

  engine::HeadlessRenderBackend* backend_ = nullptr;
};

TEST_F(LevelSceneScreenshotTest, TheMapAtTheStartAndScrolledToTheThirdPackage) {
  // A player at the tenth level of the third package, who scrolls down to the start and back up.
  Progress(2, 9);
  BuildScene();
  EnterMap();
  EXPECT_EQ(Map()->viewThemeIndex, 2);
  ScrollThrough(0);
  EXPECT_EQ(Map()->viewThemeIndex, 0);
  PngImage start = Shot("level_map_start.png");
  EXPECT_TRUE(Greenish(BodyOf(start, Level(0, 0))));  // the first package's colour

  ScrollThrough((LevelSceneHandler::ThemeItem().BallPosition(Level(2, 9).levelNumber).y - 10) / Map()->scroll->ScrollRange());
  EXPECT_EQ(Map()->viewThemeIndex, 2);
  PngImage third = Shot("level_map_package3.png");
  EXPECT_TRUE(Bluish(BodyOf(third, Level(2, 5)))) << "the third package's colour";
  ExpectNoErrors();
}

TEST_F(LevelSceneScreenshotTest, EachDialogOverTheMap) {
  Progress(0, 6);
  BuildScene();
  EnterMap();
  for (const char* name :
       {"HavingFunPopup", "RatePopup", "HavingFunCompletePopup", "FeedBackPopup", "ExitPopup", "AlertPopup"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(Scene::ShowPopup(name));
    Settle();
    PngImage img = Shot(std::string("dialog_") + name + ".png");
    // The panel hides the map: its colour between the message and the buttons, where a ball stood.
    const Color32 panel = img.At(kWidth / 2 - 100, kHeight / 2 + 60);
    EXPECT_EQ(panel, (Color32{41, 51, 82, 255}));
    Scene::ClosePopup(name);
    Settle();
    for (int i = 0; i < 5 && Scene::CurrentPopup(); ++i) {
      Scene::ClosePopup(Scene::CurrentPopup()->name());
      Settle();
    }
  }
}

}  // namespace
