// Cameras with a target texture: where their frame goes, what it holds, the temporary targets, and
// reading pixels back. A recording rasteriser stands in for the window layer's.
#include "engine/render/render_texture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_list_test_fixture.h"
#include "engine/render/texture_2d.h"

namespace engine {
namespace {

// Keeps what it was asked to draw and paints the target with the first clear's colour.
class RecordingRasteriser : public RenderTexture::Rasteriser {
 public:
  bool Draw(const DrawList& list, RenderTexture& target, std::string* error) override {
    frames.push_back(list.Describe());
    if (!list.items().empty()) first = list.items().front();
    for (const DrawItem& item : list.items())
      if (item.kind == DrawKind::Quad) quad = item;
    if (fail) {
      *error = "out of paint";
      return false;
    }
    for (const DrawItem& item : list.items())
      if (item.kind == DrawKind::Clear) {
        for (int y = 0; y < target.height(); ++y)
          for (int x = 0; x < target.width(); ++x) target.texture()->SetPixel(x, y, item.color);
        break;
      }
    return true;
  }
  std::vector<std::vector<std::string>> frames;
  DrawItem first, quad;
  bool fail = false;
};

class RenderTextureTest : public testing::DrawListFixture {
 protected:
  void SetUp() override {
    DrawListFixture::SetUp();
    RenderTexture::SetRasteriser(rasteriser);
  }
  // A camera two units tall over a 64 x 32 target: 16 pixels per unit.
  Camera* TargetCamera(bool enabled) {
    Camera* cam = MakeCamera("Offscreen", 5, ~0u);
    cam->SetOrthographicSize(1);
    cam->SetBackgroundColor(Color::green());
    cam->SetTargetTexture(std::make_shared<RenderTexture>(64, 32, 16));
    cam->SetEnabled(enabled);
    return cam;
  }
  std::shared_ptr<RecordingRasteriser> rasteriser = std::make_shared<RecordingRasteriser>();
};

TEST_F(RenderTextureTest, AnEnabledTargetCameraDrawsIntoItsTargetEveryFrameAndNotOnTheScreen) {
  MakeCamera("Main", 0, ~0u)->SetClearFlags(CameraClearFlags::Nothing);
  Camera* offscreen = TargetCamera(true);
  SpriteRenderer* s = Sprite("Box", {1, 0, 0});
  s->transform().SetLocalScale(6);  // the 8-pixel "white" at 48 per unit: one unit
  Step(2);

  EXPECT_EQ(Frame().Describe(), std::vector<std::string>{"camera0 quad white @Box"});
  ASSERT_EQ(rasteriser->frames.size(), 2u);
  EXPECT_EQ(rasteriser->frames[0], (std::vector<std::string>{"camera0 clear @Offscreen", "camera0 quad white @Box"}));
  // The view follows the target's size: the whole target is cleared, and one unit is 16 pixels
  // with the origin at the target's top left.
  EXPECT_EQ(offscreen->pixelWidth(), 64);
  EXPECT_EQ(rasteriser->first.rect, (Rect{0, 0, 64, 32}));
  EXPECT_EQ(rasteriser->quad.corners[0], (Vector2{40, 24}));
  EXPECT_EQ(rasteriser->quad.corners[3], (Vector2{56, 8}));
  EXPECT_EQ(offscreen->targetTexture()->GetPixel32(63, 31), Color::green().ToColor32());
}

TEST_F(RenderTextureTest, RenderDrawsASwitchedOffCameraOnceAndSaysWhenItCannot) {
  Camera* offscreen = TargetCamera(false);
  Step();
  EXPECT_TRUE(rasteriser->frames.empty());
  EXPECT_TRUE(offscreen->Render());
  EXPECT_EQ(rasteriser->frames.size(), 1u);

  LogCapture log;
  rasteriser->fail = true;
  EXPECT_FALSE(offscreen->Render());
  EXPECT_TRUE(log.Contains(LogType::Error, "'Offscreen' could not be drawn: out of paint"));
  RenderTexture::SetRasteriser(nullptr);
  EXPECT_FALSE(offscreen->Render());
  EXPECT_TRUE(log.Contains(LogType::Error, "nothing can draw offscreen"));
  offscreen->SetTargetTexture(nullptr);
  EXPECT_FALSE(offscreen->Render());
  EXPECT_TRUE(log.Contains(LogType::Error, "'Offscreen' has no target texture"));
}

TEST_F(RenderTextureTest, ACameraThatDoesNotClearDrawsOverWhatItsTargetShows) {
  Camera* offscreen = TargetCamera(false);
  offscreen->SetClearFlags(CameraClearFlags::Depth);
  ASSERT_TRUE(offscreen->Render());
  EXPECT_EQ(rasteriser->first.kind, DrawKind::Texture);
  EXPECT_EQ(rasteriser->first.texture, offscreen->targetTexture()->texture());
  EXPECT_EQ(rasteriser->first.rect, (Rect{0, 0, 64, 32}));
}

TEST_F(RenderTextureTest, TemporaryTargetsAreReusedBySizeOnceGivenBack) {
  auto a = RenderTexture::GetTemporary(32, 16, 16);
  auto b = RenderTexture::GetTemporary(32, 16, 16);
  EXPECT_NE(a, b);
  RenderTexture* first = a.get();
  RenderTexture::ReleaseTemporary(std::move(a));
  EXPECT_NE(RenderTexture::GetTemporary(32, 16, 24).get(), first);  // another depth buffer
  EXPECT_EQ(RenderTexture::GetTemporary(32, 16, 16).get(), first);
  LogCapture log;
  RenderTexture::ReleaseTemporary(std::make_shared<RenderTexture>(32, 16));
  EXPECT_TRUE(log.Contains(LogType::Warning, "not taken with GetTemporary"));
}

TEST_F(RenderTextureTest, ReadPixelsCopiesFromTheActiveTargetAndLeavesOutWhatFallsOutside) {
  auto target = std::make_shared<RenderTexture>(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) target->texture()->SetPixel32(x, y, Color32(x * 10, y * 10, 0, 255));
  Texture2D copy(3, 3);
  LogCapture log;
  copy.ReadPixels(Rect(0, 0, 4, 4), 0, 0);
  EXPECT_TRUE(log.Contains(LogType::Error, "no render target is active"));
  EXPECT_EQ(copy.GetPixel32(0, 0), Color32(0, 0, 0, 0));

  RenderTexture::SetActive(target);
  copy.ReadPixels(Rect(2, 1, 4, 4), 1, 0);  // the source runs past the target's right edge
  EXPECT_EQ(copy.GetPixel32(0, 0), Color32(0, 0, 0, 0));
  EXPECT_EQ(copy.GetPixel32(1, 0), Color32(20, 10, 0, 255));
  EXPECT_EQ(copy.GetPixel32(2, 2), Color32(30, 30, 0, 255));
}

}  // namespace
}  // namespace engine
