/*
 * Builds a small scene with two cameras, sprites, a canvas and two GUI faders, runs one step and
 * compares the complete draw list with the expected one. Since the whole list is compared, an
 * extra item fails the test just as a missing or misplaced one does.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/draw_list_backend.h"
#include "engine/render/gui.h"
#include "engine/render/headless_render_backend.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/draw_list_test_fixture.h"
#include "engine/test_support.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// The whole frame: the camera pass, then the canvas over it, then the immediate-mode GUI.
using FrameOrderTest = testing::DrawListFixture;
using testing::Fader;

TEST_F(FrameOrderTest, CamerasByDepthThenRenderersByDepthAndOrderThenCanvasThenGui) {
  // Made in a shuffled order on purpose: the list must not follow creation order.
  MakeCamera("PopupCam", 1, 1u << 1)->SetClearFlags(CameraClearFlags::Depth);
  // Depth 0 puts this camera before PopupCam, though it is made second. The masks split the
  // sprites: bit 0 here, bit 1 for the popup.
  MakeCamera("SceneCam", 0, 1u << 0);
  // The order of -10 would put this sprite first if order outranked distance. It is expected last
  // in its camera, after frontHigh with order 5.
  Sprite("nearest", {0, 0, -1}, -10);
  Sprite("popup", {0, 0, 0}, 0, 1);
  Sprite("frontHigh", {0, 0, 0}, 5);
  Sprite("far", {0, 0, 5});
  Sprite("frontLow", {0, 0, 0}, 0);
  // This sprite and the next two must leave no entry: one is out of view, one has its renderer
  // disabled and one has its object inactive.
  Sprite("offscreen", {30, 0, 0});
  Sprite("disabled", {0, 0, 0})->SetEnabled(false);
  Sprite("inactive", {0, 0, 0})->gameObject()->SetActive(false);
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* panel = GameObject::Create("Panel", canvas);
  panel->AddComponent<RectTransform>()->StretchToParent();
  panel->AddComponent<Image>();
  // The lower GUI depth draws later, so -1000 ends up over 0.
  GameObject::Create("Fader")->AddComponent<Fader>(0, "behind");
  GameObject::Create("Front")->AddComponent<Fader>(-1000, "in front");
  Step();

  EXPECT_EQ(Frame().Describe(), (std::vector<std::string>{
                                    "camera0 clear @SceneCam",
                                    "camera0 quad white @far",
                                    "camera0 quad white @frontLow",
                                    "camera0 quad white @frontHigh",
                                    "camera0 quad white @nearest",
                                    "camera1 quad white @popup",
                                    "canvas quad rect @Panel",
                                    "gui text \"behind\"",
                                    "gui text \"in front\"",
                                }));
  EXPECT_EQ(Frame().items().back().color, Color(0, 0, 0, 0.5f));
  EXPECT_EQ(backend_->framesDrawn(), 1);
}

}  // namespace
}  // namespace engine
