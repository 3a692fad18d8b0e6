// "IceShine": a white glint that twinkles on the upper left of an ice bubble.

#include "engine/game_object.h"
#include "engine/resources.h"
#include "puzzle/effect_parts.h"
#include "puzzle/ice_shine_handler.h"
#include "puzzle/puzzle_effect_templates.h"
#include "scene/animate_fade_scale.h"

void RegisterIceShineTemplate() {
  engine::Resources::RegisterTemplate(IceShineHandler::kTemplateName, [](engine::GameObject& root) {
    root.AddComponent<IceShineHandler>();
    engine::SpriteRenderer* glint = EffectParts::Sprite(root, "glint", "fx_star", engine::Color::white(), {-0.2f, 0.2f, 0}, 0.3f);
    // The animation sits on the glint's own object, so it leaves the root's transform to whoever
    // places it.
    auto* twinkle = glint->gameObject()->AddComponent<AnimateFadeScale>();
    twinkle->scale = {0.45f, 0.45f, 1};
    twinkle->color = 0.1f;
    twinkle->duration = 0.9f;
    // Yoyo plays every second pass backwards, so the glint never jumps; at 0.9 s a pass, a full
    // twinkle takes 1.8 s.
    twinkle->loopType = engine::LoopType::Yoyo;
  });
}
