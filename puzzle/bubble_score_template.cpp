// "BubbleScore": the small floating number where points are made.

#include "engine/game_object.h"
#include "engine/render/text_mesh.h"
#include "engine/resources.h"
#include "puzzle/bubble_score_handler.h"
#include "puzzle/puzzle_effect_templates.h"

// Handler and text share the root object, so the scale and position the handler animates carry the
// number with them, and `text` is set before any use.
void RegisterBubbleScoreTemplate() {
  engine::Resources::RegisterTemplate(BubbleScoreHandler::kTemplateName, [](engine::GameObject& root) {
    auto* handler = root.AddComponent<BubbleScoreHandler>();
    handler->text = root.AddComponent<engine::TextMesh>();
    handler->text->SetCharacterSize(0.055f);
  });
}
