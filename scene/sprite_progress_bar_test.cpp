// The progress bar's quad: where its corners go and which part of the image it shows, for fills
// below, inside and above 0..100, either share of the image, upright and turned images.
#include "scene/sprite_progress_bar.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/draw_list_test_fixture.h"
#include "scene/loading_handler.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using Quad = engine::SpriteRenderer::Quad;

// A sprite 4 x 2 units around its centre, sampling u 0.1..0.5 and v 0.2..0.6 of its atlas.
Quad Sprite() {
  Quad q;
  q.positions = {Vector3{-2, -1, 0}, Vector3{2, -1, 0}, Vector3{-2, 1, 0}, Vector3{2, 1, 0}};
  q.uvs = {Vector2{0.1f, 0.2f}, Vector2{0.5f, 0.2f}, Vector2{0.1f, 0.6f}, Vector2{0.5f, 0.6f}};
  return q;
}

void ExpectQuad(const Quad& got, float right, std::array<Vector2, 4> uvs, const std::string& what) {
  const std::array<Vector3, 4> corners{Vector3{-2, -1, 0}, Vector3{right, -1, 0}, Vector3{-2, 1, 0},
                                       Vector3{right, 1, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(got.positions[i].x, corners[i].x, 1e-6) << what << " corner " << i;
    EXPECT_NEAR(got.positions[i].y, corners[i].y, 1e-6) << what << " corner " << i;
    EXPECT_NEAR(got.uvs[i].x, uvs[i].x, 1e-6) << what << " uv " << i;
    EXPECT_NEAR(got.uvs[i].y, uvs[i].y, 1e-6) << what << " uv " << i;
  }
}

TEST(SpriteProgressBarQuad, TheRightEdgeFollowsTheFillAndTheImageShareFollowsTheMode) {
  struct Case {
    float percent;
    float right;                // x of the right edge
    float keepLeft, keepRight;  // u (v when turned) of the moving coordinates: right-hand and left-hand share
    float turnedRight, turnedLeft;
  };
  const Case cases[] = {
      {-10, -2, 0.5f, 0.1f, 0.6f, 0.2f},  // acts as 0: a quad of no width
      {0, -2, 0.5f, 0.1f, 0.6f, 0.2f},
      {25, -1, 0.4f, 0.2f, 0.5f, 0.3f},
      {100, 2, 0.1f, 0.5f, 0.2f, 0.6f},
      {150, 2, 0.1f, 0.5f, 0.2f, 0.6f},  // acts as 100: the whole image
  };
  for (const Case& c : cases) {
    const std::string at = std::to_string(c.percent);
    Quad q;
    SpriteProgressBar::MakeQuad(Sprite(), false, c.percent, false, q);
    ExpectQuad(q, c.right, {Vector2{c.keepLeft, 0.2f}, {0.5f, 0.2f}, {c.keepLeft, 0.6f}, {0.5f, 0.6f}}, at + " right share");
    SpriteProgressBar::MakeQuad(Sprite(), false, c.percent, true, q);
    ExpectQuad(q, c.right, {Vector2{0.1f, 0.2f}, {c.keepRight, 0.2f}, {0.1f, 0.6f}, {c.keepRight, 0.6f}}, at + " left share");
    SpriteProgressBar::MakeQuad(Sprite(), true, c.percent, false, q);
    ExpectQuad(q, c.right, {Vector2{0.1f, c.turnedRight}, {0.5f, 0.2f}, {0.1f, c.turnedRight}, {0.5f, 0.6f}},
               at + " turned, right share");
    SpriteProgressBar::MakeQuad(Sprite(), true, c.percent, true, q);
    ExpectQuad(q, c.right, {Vector2{0.1f, 0.2f}, {0.5f, c.turnedLeft}, {0.1f, 0.6f}, {0.5f, c.turnedLeft}},
               at + " turned, left share");
  }
}

class SpriteProgressBarTest : public engine::testing::DrawListFixture {};

TEST_F(SpriteProgressBarTest, ABarDrawsItsFilledShareAndRebuildsOnEveryChange) {
  MakeCamera("Cam", 0, ~0u)->SetClearFlags(engine::CameraClearFlags::Nothing);
  engine::GameObject* go = engine::GameObject::Create("progress");
  go->SetActive(false);
  auto* bar = go->AddComponent<SpriteProgressBar>();
  EXPECT_EQ(bar->GetCurrentVertexCount(), 0);
  bar->SetSprite("white");  // 8 pixels at 48 per unit, drawn at 48 pixels per unit
  bar->SetScale({30, 1, 1});
  bar->SetDrawMode(engine::SpriteDrawMode::Sliced);  // a bar always draws its one quad
  go->SetActive(true);
  ASSERT_EQ(bar->GetCurrentVertexCount(), 4);
  EXPECT_NEAR(bar->meshVertices[1].x, bar->meshVertices[0].x, 1e-6);  // 0 percent: no width yet

  bar->SetPercent(25);
  EXPECT_NEAR(bar->meshVertices[1].x - bar->meshVertices[0].x, 5 * 0.25f, 1e-5);
  EXPECT_EQ(bar->meshUVs[0], (Vector2{0.75f, 0}));
  Step();
  ASSERT_EQ(Frame().items().size(), 1u);
  const auto& q = Frame().items()[0];
  EXPECT_NEAR(q.corners[0].x, 320 - 120, 1e-3);  // the left edge of the 240-pixel sprite stays
  EXPECT_NEAR(q.corners[1].x, 320 - 60, 1e-3);
  EXPECT_EQ(q.uvs[0], (Vector2{0.75f, 0}));

  bar->SetIsLeftDraw(true);
  EXPECT_EQ(bar->meshUVs[0], (Vector2{0, 0}));
  EXPECT_EQ(bar->meshUVs[1], (Vector2{0.25f, 0}));
  bar->SetPercent(150);
  EXPECT_EQ(bar->Percent(), 150);  // read back as set, drawn as 100
  EXPECT_EQ(bar->meshUVs[1], (Vector2{1, 0}));
}

TEST_F(SpriteProgressBarTest, TheLoadingScreenFillsItAsItsProgressBar) {
  engine::GameObject* go = engine::GameObject::Create("Loading");
  auto* bar = go->AddComponent<SpriteProgressBar>("white");
  auto* handler = go->AddComponent<LoadingHandler>();
  handler->progress = bar;
  handler->SetProgress(40);
  EXPECT_EQ(bar->Percent(), 40);
}

}  // namespace
