// "Tail": a white trail that narrows to nothing behind a flying bubble.

#include "engine/game_object.h"
#include "engine/render/trail_renderer.h"
#include "engine/resources.h"
#include "puzzle/puzzle_effect_templates.h"
#include "puzzle/tail_particle_handler.h"

// Registers a builder that puts the handler and a trail renderer on the same root and links them
// through `tr`. Without that link Clear would find no trail and do nothing, so a reused trail
// would keep its old points.
void RegisterTailTemplate() {
  engine::Resources::RegisterTemplate(TailParticleHandler::kTemplateName, [](engine::GameObject& root) {
    auto* handler = root.AddComponent<TailParticleHandler>();
    auto* trail = root.AddComponent<engine::TrailRenderer>();
    trail->SetTime(0.25f);
    trail->SetStartWidth(0.7f);
    trail->SetEndWidth(0);
    // Alpha falls from 0.8 to 0 along with the width, so the tail end fades into a faint blue as
    // it thins.
    trail->SetStartColor(engine::Color(1, 1, 1, 0.8f));
    trail->SetEndColor(engine::Color(0.7f, 0.85f, 1, 0));
    trail->SetMinVertexDistance(0.05f);
    handler->tr = trail;
  });
}
