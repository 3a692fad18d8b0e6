// "MatchAnimation": a white ring that bursts open with two bursts of dots in the bubble's colour (set by
// the handler), or, for a rainbow hit, a spinning white star with sparks from violet to gold.

#include "engine/game_object.h"
#include "engine/resources.h"
#include "puzzle/effect_parts.h"
#include "puzzle/match_animation_handler.h"
#include "puzzle/puzzle_effect_templates.h"

using engine::Color;
using engine::GameObject;

// Registers the builder of the pop: two sibling groups under one root, each with its own flashes
// and bursts, and the handler on the root. The builder fills the handler's four references,
// through which the handler later shows one group at a time and recolours the two dot bursts of
// the first.
void RegisterMatchAnimationTemplate() {
  engine::Resources::RegisterTemplate(MatchAnimationHandler::kTemplateName, [](GameObject& root) {
    auto* handler = root.AddComponent<MatchAnimationHandler>();

    GameObject* match = GameObject::Create("matchEffect", &root);
    EffectParts::Flash(*match, "ring", {.fromScale = 0.6f, .toScale = 1.7f, .duration = 0.3f});
    // No colour is given for either dot burst, because StartAnimation writes both start colours
    // before it shows the group.
    handler->particle1 = EffectParts::Burst(
        *match, "particle1", {.count = 10, .speed = 3.5f, .lifetime = 0.45f, .size = 0.3f}, {0, 0, -0.02f});
    handler->particle2 = EffectParts::Burst(
        *match, "particle2", {.sprite = "fx_disc", .count = 6, .speed = 1.2f, .lifetime = 0.6f, .size = 0.55f},
        {0, 0, -0.01f});
    // Hidden once its parts are in place, so that neither group shows until the handler picks one.
    match->SetActive(false);
    handler->matchEffect = match;

    GameObject* rainbow = GameObject::Create("rainbowEffect", &root);
    EffectParts::Flash(*rainbow, "star", {.sprite = "fx_star", .fromScale = 0.4f, .toScale = 1.9f, .duration = 0.4f});
    // Starts 0.08 s after the star and ends at 0.08 + 0.45 = 0.53 s, inside the handler's 1 s.
    EffectParts::Flash(*rainbow, "ring",
                       {.color = {0.8f, 0.5f, 1, 1}, .fromScale = 0.5f, .toScale = 2.2f, .duration = 0.45f, .delay = 0.08f},
                       {0, 0, -0.01f});
    EffectParts::Burst(*rainbow, "sparks",
                       {.sprite = "fx_star",
                        .color = engine::MinMaxColor(Color(0.75f, 0.35f, 1, 1), Color(1, 0.85f, 0.2f, 1)),
                        .count = 14,
                        .speed = 3.8f,
                        .lifetime = 0.55f,
                        .size = 0.35f},
                       {0, 0, -0.02f});
    rainbow->SetActive(false);
    handler->rainbowEffect = rainbow;
  });
}
