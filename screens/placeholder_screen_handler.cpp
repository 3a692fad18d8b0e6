#include "screens/placeholder_screen_handler.h"

void PlaceholderScreenHandler::OnEnterScene(const std::any& param) {
  if (engine::TextMesh* text = info.get()) text->SetText(describe ? describe(param) : std::string());
  if (onEnter) onEnter();
}

void PlaceholderScreenHandler::OnLeaveScene() {
  if (onLeave) onLeave();
}
