// "IronCrash": a grey clang ring and quick yellow-white sparks.

#include "engine/game_object.h"
#include "engine/resources.h"
#include "puzzle/effect_parts.h"
#include "puzzle/iron_crash_handler.h"
#include "puzzle/puzzle_effect_templates.h"

using engine::GameObject;

// Both parts are set to be brief, 0.25 s for the clang and 0.3 s for the sparks, against the
// handler's 1.2 s before the return to the pool; lengthening either past that would cut it off.
void RegisterIronCrashTemplate() {
  engine::Resources::RegisterTemplate(IronCrashHandler::kTemplateName, [](GameObject& root) {
    root.AddComponent<IronCrashHandler>();
    EffectParts::Flash(root, "clang", {.color = {0.72f, 0.74f, 0.8f, 1}, .fromScale = 0.8f, .toScale = 1.4f, .duration = 0.25f});
    EffectParts::Burst(root, "sparks",
                       {.sprite = "fx_star", .color = engine::Color(1, 0.95f, 0.6f, 1), .count = 8, .speed = 4.5f,
                        .lifetime = 0.3f, .size = 0.22f},
                       {0, 0, -0.01f});
  });
}
