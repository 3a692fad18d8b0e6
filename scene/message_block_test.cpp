/*
 * Checks the block made from its widget template: its size and place under three camera set-ups,
 * its fades over time, and its hold on touches. Time moves only by the steps a test takes, so each
 * check sits at a known point of the 0.3 second fade.
 */
#include "scene/message_block.h"

#include <gtest/gtest.h>

#include "engine/input/ui_item.h"
#include "engine/physics/box_collider.h"
#include "engine/render/renderer.h"
#include "engine/render/toolkit_camera.h"
#include "scene/widget.h"
#include "scene/widget_test_fixture.h"

namespace {

using engine::Vector3;

class MessageBlockTest : public widget_testing::WidgetTest {
 protected:
  static float PlaneAlpha(const MessageBlock* block) {
    return block->plane->GetComponent<engine::Renderer>()->color().a;
  }
};

TEST_F(MessageBlockTest, ShowSizesTheBlockToTheCameraAndFadesThePlaneIn) {
  struct Row {
    const char* what;
    bool toolkit;
    engine::OrthographicOrigin origin;
    Vector3 position;
  };
  // 640 / 48 is 13.33 and 960 / 48 is 20.
  const float w = 640.0f / 48, h = 960.0f / 48;  // every camera here shows 13.33 x 20 units
  // Only the bottom-left origin moves the block, by half the view each way.
  const std::vector<Row> rows = {
      {"plain camera", false, engine::OrthographicOrigin::Center, {0, 0, 1}},
      {"toolkit camera, centred", true, engine::OrthographicOrigin::Center, {0, 0, 1}},
      {"toolkit camera, bottom-left origin", true, engine::OrthographicOrigin::BottomLeft, {w / 2, h / 2, 1}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Each row starts in a new world, so the camera is read again after it.
    Restart();
    engine::Camera* cam = camera;
    if (row.toolkit) {
      auto* tk = engine::GameObject::Create("tkCamera")->AddComponent<engine::ToolkitCamera>();
      tk->SetOrthographicOrigin(row.origin);
      cam = tk;
    }
    MessageBlock* block = Widget::Create<MessageBlock>();
    ASSERT_NE(block, nullptr);
    EXPECT_FALSE(block->gameObject()->activeSelf());  // hidden until shown
    block->SetText("Connecting...");
    block->Show(cam);

    EXPECT_TRUE(block->gameObject()->activeInHierarchy());
    EXPECT_EQ(block->transform().parent(), &cam->transform());
    EXPECT_EQ(block->transform().localPosition(), row.position);
    EXPECT_EQ(MessageBlock::GetCameraScale(cam), (Vector3{w, h, 1}));
    // The circle takes the width on all three axes, while the plane below takes width and height.
    EXPECT_EQ(block->circle->transform().localScale(), (Vector3{w, w, w}));
    const float m = w * 0.022500057f;
    EXPECT_EQ(block->message->transform().localScale(), (Vector3{m, m, m}));
    EXPECT_EQ(block->message->transform().localPosition(), (Vector3{0, w * -0.15f, 1}));
    EXPECT_EQ(block->plane->transform().localScale(), (Vector3{w, h, 1}));
    EXPECT_EQ(block->Text(), "Connecting...");

    // Half of the fade: the bounds are loose, so the test does not depend on the exact curve.
    StepSeconds(0.15f);
    EXPECT_GT(PlaneAlpha(block), 0.1f);
    EXPECT_LT(PlaneAlpha(block), 0.5f);
    const float turned = block->circle->transform().localEulerAngles().z;
    // Now 0.35 seconds in, past the fade's end, so the alpha must have reached fadeTarget.
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(PlaneAlpha(block), 0.5f);
    EXPECT_NE(block->circle->transform().localEulerAngles().z, turned);  // spinning
  }
}

TEST_F(MessageBlockTest, WhileShownItSwallowsTouchesAndHideDeactivatesItAfterTheFade) {
  engine::GameObject* button = engine::GameObject::Create("button");
  button->AddComponent<engine::BoxCollider>();
  auto* item = button->AddComponent<engine::UIItem>();
  int clicks = 0;
  item->OnClick.AddListener([&clicks] { ++clicks; });

  MessageBlock* block = Widget::Create<MessageBlock>();
  block->Show(camera);
  // Lets the fade-in finish before the tap.
  StepSeconds(0.35f);
  Down(0, 0);
  Up(0, 0);
  EXPECT_EQ(clicks, 0);

  block->Hide();
  // Halfway through the fade-out the block must still be active, since only the end of the fade
  // deactivates it.
  StepSeconds(0.15f);
  EXPECT_TRUE(block->gameObject()->activeSelf());  // still fading out
  EXPECT_LT(PlaneAlpha(block), 0.5f);
  StepSeconds(0.2f);
  EXPECT_FALSE(block->gameObject()->activeSelf());
  // The same tap now reaches the button, which proves that the block, not a misplaced tap, kept
  // the count at 0 before.
  Down(0, 0);
  Up(0, 0);
  EXPECT_EQ(clicks, 1);

  // Shown again: the plane fades in anew.
  block->Show(camera);
  StepSeconds(0.35f);
  EXPECT_FLOAT_EQ(PlaneAlpha(block), 0.5f);
  // The colour's alpha is set as well, replacing the 0.5 the fade left.
  block->SetPlaneColor({0.2f, 0, 0, 0.8f});
  EXPECT_EQ(block->plane->GetComponent<engine::Renderer>()->material()->color(), (engine::Color{0.2f, 0, 0, 0.8f}));
}

}  // namespace
