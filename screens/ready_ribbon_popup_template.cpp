// The template "ReadyRibbonPopup": a band across the screen with one word, sliding in from the right
// and out to the left over a lightly dimmed board.

#include "engine/resources.h"
#include "screens/game_popup_layout.h"
#include "screens/ready_ribbon_popup_handler.h"
#include "screens/screens_templates.h"

using engine::GameObject;
using namespace GamePopupLayout;

namespace {
constexpr engine::Vector3 kPlace{100, -3000, 0};
}  // namespace

void RegisterReadyRibbonPopupTemplate() {
  engine::Resources::RegisterTemplate(std::string(ReadyRibbonPopupHandler::kName), [](GameObject& root) {
    GameObject* content =
        BuildStage(root, kPlace, PopupAnimation::DIRECTION::LEFT, PopupAnimation::DIRECTION::LEFT, 0.35f);
    root.AddComponent<ReadyRibbonPopupHandler>();
    AddPanel(*content, "ribbon", {760, 180}, {0, 1, 1}, kRibbonSprite);
    AddText(*content, "ready", "ready_ribbon", {0, 1, 0}, 1.8f, kWhite);
  });
}
