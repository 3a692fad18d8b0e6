// The authored loading scene: its handler fills the scene's own progress bar, which grows from the
// left end of its track while "Play" loads.
#include <gtest/gtest.h>

#include <vector>

#include "engine/engine_scene.h"
#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/test_support.h"
#include "scene/loading_handler.h"
#include "scene/scene_templates.h"
#include "scene/sprite_progress_bar.h"

namespace {

using LoadingSceneTest = engine::testing::EngineTest;

TEST_F(LoadingSceneTest, TheBarFillsFromTheLeftOfItsTrackWhilePlayLoads) {
  RegisterLoadingScene();
  engine::SceneManager::Register("Play", [] { engine::GameObject::Create("Director"); });
  engine::SceneManager::SetLoadFrames(3);
  ASSERT_NE(engine::SceneManager::LoadScene(kLoadingSceneName), nullptr);

  engine::GameObject* root = engine::GameObject::Find(kLoadingSceneName);
  ASSERT_NE(root, nullptr);
  auto* handler = root->GetComponent<LoadingHandler>();
  engine::GameObject* fill = engine::GameObject::Find("progress");
  engine::GameObject* track = engine::GameObject::Find("progressTrack");
  ASSERT_TRUE(handler && fill && track);
  engine::Ref<SpriteProgressBar> bar = fill->GetComponent<SpriteProgressBar>();
  ASSERT_TRUE(bar);
  EXPECT_EQ(handler->progress, bar.get());
  ASSERT_NE(bar->drawing(), nullptr);
  EXPECT_FALSE(bar->drawing()->placeholder);

  // The full bar fits inside its track and is drawn in front of it.
  const auto* trackSprite = track->GetComponent<engine::SpriteRenderer>();
  const engine::Vector2 full = bar->LocalSize();
  EXPECT_LT(full.x, trackSprite->LocalSize().x);
  EXPECT_LT(full.y, trackSprite->LocalSize().y);
  EXPECT_LT(fill->transform().position().z, track->transform().position().z);

  std::vector<float> rightEdges;
  while (bar) {
    engine::Engine::Get().Step(1.0f / 60.0f);
    if (!bar) break;
    // The left end stays where the full bar starts; the drawn part is the image's left-hand share.
    SpriteProgressBar::Quad q;
    bar->BuildQuad(q);
    EXPECT_FLOAT_EQ(q.positions[0].x, -full.x / 2);
    EXPECT_FLOAT_EQ(q.positions[1].x - q.positions[0].x, full.x * bar->Percent() / 100);
    EXPECT_FLOAT_EQ(q.uvs[0].x, 0);
    EXPECT_FLOAT_EQ(q.uvs[1].x, bar->Percent() / 100);
    rightEdges.push_back(q.positions[1].x);
    ASSERT_LT(rightEdges.size(), 10u) << "the loading scene was never replaced";
  }
  ASSERT_EQ(rightEdges.size(), 3u);
  EXPECT_LT(rightEdges[0], rightEdges[1]);
  EXPECT_LT(rightEdges[1], rightEdges[2]);
  EXPECT_NE(engine::GameObject::Find("Director"), nullptr);  // "Play" replaced the loading scene
}

}  // namespace
