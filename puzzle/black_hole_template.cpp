// "BlackHole": a spike bubble's look: the kind's sprite, turning, over a violet glow that pulses while
// the spike is active. Sized for a bubble view one unit across.

#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "puzzle/blackhole_handler.h"
#include "puzzle/effect_parts.h"
#include "puzzle/puzzle_effect_templates.h"
#include "scene/animate_direction.h"
#include "scene/shine_rotate.h"

using engine::GameObject;

void RegisterBlackHoleTemplate() {
  engine::Resources::RegisterTemplate(BlackholeHandler::kTemplateName, [](GameObject& root) {
    auto* handler = root.AddComponent<BlackholeHandler>();
    engine::SpriteRenderer* glow = EffectParts::Sprite(root, "effect", "fx_ring", {0.75f, 0.4f, 1, 0.9f}, {0, 0, 0.01f}, 1.15f);
    glow->gameObject()->AddComponent<AnimateDirection>()->nextScale = {1.35f, 1.35f, 1};
    handler->effect = glow->gameObject();
    // The hole's art: the spike kinds' own drawings, set by SetSprite; scaled to the cell.
    handler->sprite = EffectParts::Sprite(root, "sprite", "bbl_spike", engine::Color::white(), {}, 0.75f);
    auto* rotate = handler->sprite->gameObject()->AddComponent<ShineRotate>();
    rotate->zSpeed = -120;
    handler->rotate = rotate;
  });
}
