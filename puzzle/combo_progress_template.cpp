// "puzzle/ComboProgress": a booster gauge, an upright panel whose orange line rises from its foot to its
// top, a gold ring when full, a hint arrow under it and the "Combo x n" label that rises from behind it.

#include "engine/game_object.h"
#include "engine/render/text_mesh.h"
#include "engine/resources.h"
#include "puzzle/combo_progress.h"
#include "puzzle/effect_parts.h"
#include "puzzle/puzzle_effect_templates.h"
#include "scene/animate_direction.h"

using engine::GameObject;

void RegisterComboProgressTemplate() {
  engine::Resources::RegisterTemplate("puzzle/ComboProgress", [](GameObject& root) {
    auto* gauge = root.AddComponent<ComboProgress>();
    EffectParts::Sprite(root, "back", "ui_gauge_back", engine::Color::white());
    gauge->gaugeLine = EffectParts::Sprite(root, "gaugeLine", "ui_gauge_line", engine::Color::white(),
                                           {0, ComboProgress::kLineBottom, ComboProgress::kLineDepth})
                           ->gameObject();
    engine::SpriteRenderer* full = EffectParts::Sprite(root, "gaugeFull", "ui_gauge_full", engine::Color::white(), {0, 0, -1.6f}, 1);
    full->gameObject()->AddComponent<AnimateDirection>()->nextScale = {1.12f, 1.12f, 1};
    full->gameObject()->SetActive(false);
    gauge->gaugeFull = full->gameObject();
    engine::SpriteRenderer* arrow = EffectParts::Sprite(root, "arrow", "ui_gauge_arrow", engine::Color::white(), {0, -1.25f, -1.6f});
    arrow->gameObject()->SetActive(false);
    gauge->arrow = arrow->gameObject();

    GameObject* label = GameObject::Create("comboText", &root);
    label->transform().SetLocalPosition({0, 0, 3});
    auto* text = label->AddComponent<engine::TextMesh>();
    text->SetCharacterSize(0.035f);
    text->SetColor({1, 0.9f, 0.4f, 1});
    gauge->comboText = text;
    gauge->aniComboText = label->AddComponent<AnimateDirection>();
    label->SetActive(false);
  });
}
