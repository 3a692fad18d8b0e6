// "Bubble": the pooled bubble view. Three sprite parts, each one cell wide at the view's scale 1: the
// colour a kind wraps (`bubbleIn`) at the back, the bubble or the kind's mark (`sprite`), and the
// second colour of a two-colour bubble (`sprite2`) in front; all hidden until the view draws a record.

#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "puzzle/bubble_handler.h"
#include "puzzle/puzzle_templates.h"

using engine::GameObject;

namespace {

constexpr float kInnerZ = 0.02f;     // behind the kind's mark
constexpr float kOverlayZ = -0.02f;  // in front of the first colour

engine::SpriteRenderer* Part(GameObject& root, const char* name, float z) {
  GameObject* go = GameObject::Create(name, &root);
  go->transform().SetLocalPosition({0, 0, z});
  auto* part = go->AddComponent<engine::SpriteRenderer>();
  go->SetActive(false);
  return part;
}

}  // namespace

void RegisterBubbleTemplate() {
  engine::Resources::RegisterTemplate(BubbleHandler::kTemplateName, [](GameObject& root) {
    auto* view = root.AddComponent<BubbleHandler>();
    view->bubbleIn = Part(root, "bubbleIn", kInnerZ);
    view->sprite = Part(root, "sprite", 0);
    view->sprite2 = Part(root, "sprite2", kOverlayZ);
    view->smokeParticle = "BubbleSmoke";
    view->cloudDeathParticle = "CloudDeath";
  });
}
