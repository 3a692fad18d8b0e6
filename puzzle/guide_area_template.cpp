// "GuideArea": the landing marker, a filled disc or an empty ring one cell across; both hidden until the
// aim shows one.

#include "engine/game_object.h"
#include "engine/resources.h"
#include "puzzle/effect_parts.h"
#include "puzzle/guide_area.h"
#include "puzzle/puzzle_effect_templates.h"

void RegisterGuideAreaTemplate() {
  engine::Resources::RegisterTemplate(GuideArea::kTemplateName, [](engine::GameObject& root) {
    auto* marker = root.AddComponent<GuideArea>();
    marker->guideArea = EffectParts::Sprite(root, "guideArea", "fx_guide_area", engine::Color::white(), {}, 0.9f)->gameObject();
    marker->guideAreaEmpty =
        EffectParts::Sprite(root, "guideAreaEmpty", "fx_ring_thin", engine::Color::white().WithAlpha(0.7f), {}, 0.9f)->gameObject();
    marker->TurnOff();
  });
}
