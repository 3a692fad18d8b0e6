// A camera's picture drawn offscreen by the software renderer and read back pixel by pixel.
#include "engine/sdl/offscreen_rasteriser.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/test_support.h"

namespace engine::sdl {
namespace {

using OffscreenRasteriserTest = engine::testing::EngineTest;

TEST_F(OffscreenRasteriserTest, ACameraPictureReadsBackTheRightWayUpInItsColours) {
  OffscreenRasteriser::Install();
  GameObject* go = GameObject::Create("Offscreen");
  go->transform().SetPosition({0, 0, -10});
  auto* cam = go->AddComponent<Camera>();
  cam->SetOrthographicSize(1);  // 2 units over 32 pixels
  cam->SetBackgroundColor(Color(0, 0, 1, 1));
  cam->SetTargetTexture(std::make_shared<RenderTexture>(32, 32, 16));
  cam->SetEnabled(false);
  // A red unit square in the upper right quarter.
  GameObject* box = GameObject::Create("Box");
  box->transform().SetPosition({0.5f, 0.5f, 0});
  box->transform().SetLocalScale(6);
  box->AddComponent<SpriteRenderer>("white")->SetColor(Color::red());

  ASSERT_TRUE(cam->Render());
  const RenderTexture& target = *cam->targetTexture();
  EXPECT_EQ(target.GetPixel32(24, 24), Color32(255, 0, 0, 255));  // row 0 is the bottom
  EXPECT_EQ(target.GetPixel32(24, 8), Color32(0, 0, 255, 255));
  EXPECT_EQ(target.GetPixel32(8, 24), Color32(0, 0, 255, 255));

  box->transform().SetPosition({-0.5f, -0.5f, 0});
  ASSERT_TRUE(cam->Render());
  EXPECT_EQ(target.GetPixel32(8, 8), Color32(255, 0, 0, 255));
  EXPECT_EQ(target.GetPixel32(24, 24), Color32(0, 0, 255, 255));
}

}  // namespace
}  // namespace engine::sdl
