// The on-demand camera: switched off when it wakes, and its picture read back into a texture.
#include "scene/render_texture_camera.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/sdl/offscreen_rasteriser.h"
#include "engine/test_support.h"

namespace {

class RenderTextureCameraTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::sdl::OffscreenRasteriser::Install();
  }
  // A camera two units tall looking at a red unit square right of its centre, on a yellow ground.
  RenderTextureCamera* Rig(bool fullScreen) {
    engine::GameObject* go = engine::GameObject::Create("capture");
    go->SetActive(false);
    go->transform().SetPosition({0, 0, -10});
    auto* cam = go->AddComponent<engine::Camera>();
    cam->SetOrthographicSize(1);
    cam->SetBackgroundColor(engine::Color::yellow());
    auto* capture = go->AddComponent<RenderTextureCamera>();
    capture->width = 64;
    capture->height = 32;
    capture->useFullScreen = fullScreen;
    go->SetActive(true);
    engine::GameObject* box = engine::GameObject::Create("box");
    box->transform().SetPosition({0.5f, 0, 0});
    box->transform().SetLocalScale(6);  // the 8-pixel "white" at 48 per unit: one unit
    box->AddComponent<engine::SpriteRenderer>("white")->SetColor(engine::Color::red());
    return capture;
  }
};

TEST_F(RenderTextureCameraTest, WakingSwitchesTheCameraOffAndTakesTheScreenSizeWhenAsked) {
  engine::Screen::SetResolution(320, 480);
  RenderTextureCamera* capture = Rig(true);
  EXPECT_FALSE(capture->GetComponent<engine::Camera>()->enabled());
  EXPECT_EQ(capture->width, 320);
  EXPECT_EQ(capture->height, 480);
  EXPECT_EQ(Rig(false)->width, 64);
}

TEST_F(RenderTextureCameraTest, BuildTexture2DReadsThePictureBackIntoANewTexture) {
  RenderTextureCamera* capture = Rig(false);
  capture->useMipMap = true;
  std::shared_ptr<engine::Texture2D> shot = capture->BuildTexture2D();
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), 64);
  EXPECT_EQ(shot->height(), 32);
  EXPECT_EQ(shot->format(), engine::TextureFormat::ARGB32);
  EXPECT_GT(shot->mipmapCount(), 1);
  // 16 pixels per unit: the square spans x 32..48 and y 8..24; the rest is the camera's ground.
  EXPECT_EQ(shot->GetPixel32(40, 16), engine::Color32(255, 0, 0, 255));
  EXPECT_EQ(shot->GetPixel32(20, 16), engine::Color::yellow().ToColor32());
  EXPECT_EQ(shot->GetPixel32(40, 28), engine::Color::yellow().ToColor32());
  // Nothing of the capture stays behind: no active target, and the camera draws nowhere.
  EXPECT_EQ(engine::RenderTexture::active(), nullptr);
  EXPECT_EQ(capture->GetComponent<engine::Camera>()->targetTexture(), nullptr);

  engine::Texture2D into(64, 32);
  EXPECT_TRUE(capture->BuildTexture2D(into));
  EXPECT_EQ(into.GetPixel32(40, 16), engine::Color32(255, 0, 0, 255));
}

TEST_F(RenderTextureCameraTest, WithoutACameraOrARasteriserNothingIsBuilt) {
  engine::LogCapture log;
  auto* bare = engine::GameObject::Create("bare")->AddComponent<RenderTextureCamera>();
  EXPECT_EQ(bare->BuildTexture2D(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "'bare' has no camera"));
  RenderTextureCamera* capture = Rig(false);
  engine::RenderTexture::SetRasteriser(nullptr);
  EXPECT_EQ(capture->BuildTexture2D(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "nothing can draw offscreen"));
}

}  // namespace
