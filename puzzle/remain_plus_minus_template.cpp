// "RemainPlusMinus": the large "+ 2" / "- 2" label under the launcher.

#include "engine/game_object.h"
#include "engine/render/text_mesh.h"
#include "engine/resources.h"
#include "puzzle/puzzle_effect_templates.h"
#include "puzzle/remain_plus_minus_handler.h"

void RegisterRemainPlusMinusTemplate() {
  engine::Resources::RegisterTemplate(RemainPlusMinusHandler::kTemplateName, [](engine::GameObject& root) {
    auto* handler = root.AddComponent<RemainPlusMinusHandler>();
    handler->text = root.AddComponent<engine::TextMesh>();
    handler->text->SetCharacterSize(0.1f);  // one unit a line
  });
}
