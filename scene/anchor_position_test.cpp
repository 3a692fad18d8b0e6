/*
 * Checks the move on wake against a table of screen sizes and anchor points. Each row resets the
 * engine, sets the resolution and builds a camera, an anchor under it and a bar under the anchor.
 * Activating the bar triggers the move, and its local position is then compared with the row's
 * expected one.
 */
#include "scene/anchor_position.h"

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/render/screen.h"
#include "engine/test_support.h"

namespace {

using engine::AnchorPoint;
using engine::GameObject;
using engine::Vector3;

class AnchorPositionTest : public engine::testing::EngineTest {};

// Only a screen taller than 640 x 1136 moves the bars in to the band's edges.
TEST_F(AnchorPositionTest, BarsUnderTopAndBottomAnchorsMoveInToTheBandOnTallScreens) {
  // The rows take in both sides of the aspect limit: at 1136 high the bar stays, at 1140 the view
  // is 1140 / 48 = 23.75 units high and the bar rises by 3.75 / 2 = 1.875.
  struct Row {
    int width, height;
    AnchorPoint point;
    Vector3 expected;
  };
  // 1080 x 1920 under the default toolkit camera: a view 23.70 units high, so (H - 20) / 2 = 1.85.
  const float d = (1920.0f / (1080.0f / 640) / 48 - 20) / 2;
  // No axis is zero, so a row can tell an untouched bar from a moved one, whose x and z become 0.
  const Vector3 authored{3, 4, 5};
  const Row rows[] = {
      {640, 960, AnchorPoint::LowerCenter, authored},
      {640, 1136, AnchorPoint::LowerLeft, authored},  // its aspect 0.5633803 lies just above 0.56338
      {640, 1140, AnchorPoint::LowerLeft, {0, (1140.0f / 48 - 20) / 2, 0}},
      {1080, 1920, AnchorPoint::LowerRight, {0, d, 0}},
      {1080, 1920, AnchorPoint::UpperCenter, {0, -d, 0}},
      {1080, 1920, AnchorPoint::MiddleLeft, authored},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.width << "x" << r.height << " point " << static_cast<int>(r.point));
    engine::Engine::Reset();
    engine::Screen::SetResolution(r.width, r.height);
    auto* cam = GameObject::Create("cam")->AddComponent<engine::ToolkitCamera>();
    GameObject* anchorGo = GameObject::Create("anchor", cam->gameObject());
    auto* anchor = anchorGo->AddComponent<engine::CameraAnchor>(r.point);
    GameObject* bar = GameObject::Create("bar", anchorGo);
    bar->transform().SetLocalPosition(authored);
    // The bar is inactive while the component is added, because Awake acts once and needs both
    // references; activating it after they are set lets Awake see them.
    bar->SetActive(false);
    auto* a = bar->AddComponent<AnchorPosition>();
    a->toolkitCam = cam;
    a->anchor = anchor;
    bar->SetActive(true);
    const Vector3 p = bar->transform().localPosition();
    EXPECT_NEAR(p.x, r.expected.x, 1e-4);
    EXPECT_NEAR(p.y, r.expected.y, 1e-4);
    EXPECT_NEAR(p.z, r.expected.z, 1e-4);
  }
}

}  // namespace
