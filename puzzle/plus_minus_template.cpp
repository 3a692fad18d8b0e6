// "PlusMinus": the "+2" or "-2" marker over a popped Plus or Minus bubble.

#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "puzzle/plus_minus_handler.h"
#include "puzzle/puzzle_effect_templates.h"

void RegisterPlusMinusTemplate() {
  engine::Resources::RegisterTemplate(PlusMinusHandler::kTemplateName, [](engine::GameObject& root) {
    auto* handler = root.AddComponent<PlusMinusHandler>();
    handler->sprite = root.AddComponent<engine::SpriteRenderer>(PlusMinusHandler::kPlusSprite);
  });
}
