// "WoodCrash": a brown knock ring, and the splinters (`death`) that Play throws out to fall.

#include "engine/game_object.h"
#include "engine/resources.h"
#include "puzzle/effect_parts.h"
#include "puzzle/puzzle_effect_templates.h"
#include "puzzle/wood_crash_handler.h"

using engine::Color;
using engine::GameObject;

// Registers a builder that gives the root its handler, a ring flash and a splinter burst. The
// burst is stored in the handler, whose OnPlay starts it.
void RegisterWoodCrashTemplate() {
  engine::Resources::RegisterTemplate(WoodCrashHandler::kTemplateName, [](GameObject& root) {
    auto* handler = root.AddComponent<WoodCrashHandler>();
    EffectParts::Flash(root, "knock",
                       {.sprite = "fx_ring_thin", .color = {0.75f, 0.5f, 0.25f, 1}, .fromScale = 0.8f, .toScale = 1.4f,
                        .duration = 0.25f});
    // The splinters live 0.75 s, less than the handler's 1.2 s, so a burst thrown at the start of
    // Play has time to finish before the object goes back to the pool.
    engine::ParticleSystem* death = EffectParts::Burst(
        root, "death",
        {.sprite = "fx_splinter",
         .color = engine::MinMaxColor(Color(0.55f, 0.33f, 0.15f, 1), Color(0.85f, 0.62f, 0.35f, 1)),
         .count = 9,
         .speed = 3.2f,
         .lifetime = 0.75f,
         .size = 0.4f,
         .gravity = 9,
         .onShow = false},  // Play throws them
        {0, 0, -0.01f});
    // OnPlay skips a null `death`, so without this link the ring would show and no splinters would
    // fly.
    handler->death = death;
  });
}
