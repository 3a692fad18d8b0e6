// "puzzle/BubbleProgress": the score bar, five units wide, with its three star marks on the bar and,
// for each, a big gold star that starts eight units below the bar (the middle of the board) and a
// burst of gold stars.

#include <string>

#include "engine/game_object.h"
#include "engine/resources.h"
#include "puzzle/bubble_progress.h"
#include "puzzle/effect_parts.h"
#include "puzzle/puzzle_effect_templates.h"
#include "scene/sprite_progress_bar.h"

using engine::GameObject;

void RegisterBubbleProgressTemplate() {
  engine::Resources::RegisterTemplate("puzzle/BubbleProgress", [](GameObject& root) {
    auto* progress = root.AddComponent<BubbleProgress>();
    EffectParts::Sprite(root, "back", "ui_score_bar_back", engine::Color::white(), {0, 0, 0.1f});
    GameObject* bar = GameObject::Create("bar", &root);
    progress->scoreProgress = bar->AddComponent<SpriteProgressBar>("ui_score_bar_fill");
    progress->scoreProgress->SetIsLeftDraw(true);
    for (int i = 0; i < BubbleProgress::kStars; ++i) {
      const std::string n = std::to_string(i + 1);
      progress->stars[i] = EffectParts::Sprite(*bar, "star" + n, BubbleProgress::kEmptyStarSprite,
                                               engine::Color::white(), {0, 0.05f, -0.1f});
      GameObject* effectRoot = GameObject::Create("starEffect" + n, &root);
      effectRoot->transform().SetLocalPosition(BubbleProgress::kEffectRootStart);
      progress->starEffectRoots[i] = effectRoot;
      engine::SpriteRenderer* big = EffectParts::Sprite(*effectRoot, "bigStar", "img_star_big", engine::Color::white());
      big->gameObject()->SetActive(false);
      progress->starEffects[i] = big;
      engine::ParticleSystem* burst = EffectParts::Burst(
          *effectRoot, "burst",
          {.sprite = "fx_star", .color = engine::Color(1, 0.85f, 0.3f, 1), .count = 12, .speed = 2.5f,
           .lifetime = 0.5f, .size = 0.28f, .onShow = false},
          {0, 0, -0.1f});
      progress->starParticle[i] = burst;
    }
    // Until a level gives its thresholds the marks share the bar evenly.
    for (int i = 0; i < BubbleProgress::kStars; ++i) {
      const float w = progress->scoreProgress->LocalSize().x;
      progress->stars[i]->transform().SetLocalPosition({-w / 2 + w * (i + 1) / BubbleProgress::kStars, 0.05f, -0.1f});
    }
  });
}
