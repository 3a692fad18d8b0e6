// "BubbleComboScore": the large floating compliment of a combo.

#include "engine/game_object.h"
#include "engine/render/text_mesh.h"
#include "engine/resources.h"
#include "puzzle/bubble_combo_score_handler.h"
#include "puzzle/puzzle_effect_templates.h"

void RegisterBubbleComboScoreTemplate() {
  engine::Resources::RegisterTemplate(BubbleComboScoreHandler::kTemplateName, [](engine::GameObject& root) {
    auto* handler = root.AddComponent<BubbleComboScoreHandler>();
    // Text and handler share the root object, and the link is made here because SetData leaves
    // wording and colour alone while the handler has no text.
    handler->text = root.AddComponent<engine::TextMesh>();
    handler->text->SetCharacterSize(0.12f);
  });
}
