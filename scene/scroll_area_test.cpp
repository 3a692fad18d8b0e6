// The continuous scroll area: value and content place, a drag that follows the finger and takes the
// touch from the button it began on, a tap that stays the button's, the glide after a quick release,
// the wheel, and touches kept away by something in front.
#include "scene/scroll_area.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/ui_item.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/test_support.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::Vector2;
using engine::Vector3;

// A 640 x 960 screen seen by a camera 20 units tall around the origin (48 pixels to the unit). The
// area's window is the whole view: its object stands at the view's lower edge. The content is 30 long
// (it scrolls by 10) and holds a button at content height 15.
class ScrollAreaTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::SetResolution(640, 960);
    camera = MakeCamera("cam", 0);
    GameObject* go = GameObject::Create("area");
    go->SetActive(false);  // authored before it wakes
    go->transform().SetPosition({0, -10, 0});
    go->AddComponent<engine::BoxCollider>(Vector3{0, 10, 1}, Vector3{40, 40, 0.1f});
    area = go->AddComponent<ScrollArea>();
    area->viewCamera = camera;
    GameObject* content = GameObject::Create("content", go);
    area->contentContainer = content;
    GameObject* button = GameObject::Create("button", content);
    button->transform().SetLocalPosition({0, 15, -2});
    button->AddComponent<engine::BoxCollider>(Vector3::zero(), Vector3{2, 2, 0.1f});
    item = button->AddComponent<engine::UIItem>();
    item->OnClick.AddListener([this] { journal.push_back("click"); });
    area->OnScroll.AddListener([this](ScrollArea* a) { journal.push_back("scroll " + Value(a->Value())); });
    go->SetActive(true);
    area->SetContentLength(30);
    area->SetVisibleAreaLength(20);
    area->SetValue(0.5f);  // the button in the middle of the view
    Step();
    journal.clear();
  }
  engine::Camera* MakeCamera(const std::string& name, float depth) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition({0, 0, -10});
    auto* cam = go->AddComponent<engine::Camera>();
    cam->SetOrthographicSize(10);
    cam->SetDepth(depth);
    return cam;
  }
  static Vector2 Pixel(float x, float y) { return {320 + x * 48, 480 + y * 48}; }
  static std::string Value(float v) { return std::to_string(static_cast<int>(std::lround(v * 100))); }
  float ContentY() const { return area->contentContainer->transform().localPosition().y; }
  // Down at (0, fromY), then `steps` moves of `by` each, one a frame, then up.
  void Drag(float fromY, float by, int steps) {
    Input::PushMouseButton(0, true, Pixel(0, fromY));
    Step();
    for (int i = 1; i <= steps; ++i) {
      Input::PushMouseMove(Pixel(0, fromY + by * static_cast<float>(i)));
      Step();
    }
    Input::PushMouseButton(0, false, Pixel(0, fromY + by * static_cast<float>(steps)));
    Step();
  }

  engine::Camera* camera = nullptr;
  ScrollArea* area = nullptr;
  engine::UIItem* item = nullptr;
  std::vector<std::string> journal;
};

TEST_F(ScrollAreaTest, TheValuePlacesTheContentAndIsKeptBetweenItsEnds) {
  EXPECT_FLOAT_EQ(ContentY(), -5);
  area->SetValue(2);
  EXPECT_FLOAT_EQ(ContentY(), -10);
  area->SetValue(1);  // no change, no call
  area->SetValue(-1);
  EXPECT_FLOAT_EQ(ContentY(), 0);
  area->SetValue(std::nanf(""));
  EXPECT_EQ(journal, (std::vector<std::string>{"scroll 100", "scroll 0"}));

  // Content shorter than the window stays at its start, whatever the value.
  area->SetValue(0.5f);
  area->SetContentLength(12);
  EXPECT_FLOAT_EQ(ContentY(), 0);
  EXPECT_FLOAT_EQ(area->ScrollRange(), 0);
  Drag(0, -1, 6);
  EXPECT_FLOAT_EQ(ContentY(), 0);
}

TEST_F(ScrollAreaTest, ADragMovesTheContentWithTheFingerAndTakesTheTouchFromItsButton) {
  // Down on the button, then 4 units down over 8 frames; the first half unit only starts the drag.
  Drag(0, -0.5f, 8);
  EXPECT_NEAR(area->Value(), 0.85f, 1e-4f);
  EXPECT_NEAR(ContentY(), -8.5f, 1e-4f);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "click"), 0);
  Step(120);  // any glide ends
  EXPECT_FALSE(area->IsGliding());

  // A tap stays the button's and scrolls nothing.
  area->SetValue(0.5f);
  journal.clear();
  Drag(0, 0.1f, 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"click"}));
  EXPECT_FLOAT_EQ(area->Value(), 0.5f);
}

TEST_F(ScrollAreaTest, AQuickReleaseGlidesOnAndSlowsToAStop) {
  area->SetValue(0.8f);
  Drag(-5, 0.5f, 4);  // up: toward the content's start
  const float released = area->Value();
  EXPECT_NEAR(released, 0.65f, 1e-4f);
  ASSERT_TRUE(area->IsGliding());
  Step(180);
  EXPECT_FALSE(area->IsGliding());
  EXPECT_LT(area->Value(), released);
  EXPECT_GE(area->Value(), 0);

  // Slowly moved and held still before the release: no glide.
  area->SetValue(0.5f);
  Input::PushMouseButton(0, true, Pixel(0, 0));
  Step();
  for (int i = 1; i <= 4; ++i) {
    Input::PushMouseMove(Pixel(0, -0.5f * static_cast<float>(i)));
    Step();
  }
  Step(30);
  Input::PushMouseButton(0, false, Pixel(0, -2));
  Step();
  EXPECT_FALSE(area->IsGliding());
}

TEST_F(ScrollAreaTest, TheWheelStepsAndNothingInFrontLetsATouchThrough) {
  Input::PushMouseMove(Pixel(0, 3));
  Input::PushMouseWheel({0, 1});  // rolled away: further along the content
  Step();
  EXPECT_NEAR(area->Value(), 0.7f, 1e-4f);
  Input::PushMouseWheel({0, -2});
  Step();
  EXPECT_NEAR(area->Value(), 0.3f, 1e-4f);

  // A curtain in front, seen by a deeper camera, keeps drag and wheel away.
  MakeCamera("front", 5);
  GameObject::Create("curtain")->AddComponent<engine::BoxCollider>(Vector3{0, 0, -5}, Vector3{40, 40, 0.1f});
  Input::PushMouseWheel({0, 1});
  Step();
  Drag(0, -0.5f, 8);
  EXPECT_NEAR(area->Value(), 0.3f, 1e-4f);
}

}  // namespace
