// "LightningFull": a bolt that flashes across the whole row from the centre out, a white core in a
// pale blue band, and sparks along it. Its caller puts it at local x 0 of the board.

#include "engine/game_object.h"
#include "engine/resources.h"
#include "puzzle/effect_parts.h"
#include "puzzle/lightning_full_handler.h"
#include "puzzle/puzzle_effect_templates.h"

using engine::Color;
using engine::GameObject;

namespace {

constexpr float kRowWidth = 12.5f;  // a little wider than the 11 columns

void Band(GameObject& root, const char* name, Color color, float height, float z) {
  GameObject* band = GameObject::Create(name, &root);
  band->transform().SetLocalPosition({0, 0, z});
  band->transform().SetLocalScale(engine::Vector3{kRowWidth, height, 1});
  EffectParts::Flash(*band, "flash", {.sprite = "fx_bar", .color = color, .fromScale = 0.1f, .toScale = 1, .duration = 0.6f});
}

}  // namespace

void RegisterLightningFullTemplate() {
  engine::Resources::RegisterTemplate(LightningFullHandler::kTemplateName, [](GameObject& root) {
    root.AddComponent<LightningFullHandler>();
    Band(root, "band", {0.45f, 0.8f, 1, 1}, 0.8f, 0);
    Band(root, "core", Color::white(), 0.25f, -0.01f);
    for (int i = 0; i < 5; ++i)
      EffectParts::Burst(root, "sparks",
                         {.sprite = "fx_star", .color = Color(0.7f, 0.9f, 1, 1), .count = 5, .speed = 2.5f,
                          .lifetime = 0.45f, .size = 0.3f},
                         {-5.0f + 2.5f * i, 0, -0.02f});
  });
}
