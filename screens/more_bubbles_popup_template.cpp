// The template "MoreBubblesPopup": the title, the player's coins with the store's "+", the ten moves
// on offer and their price; the close button declines.

#include "engine/resources.h"
#include "screens/game_popup_layout.h"
#include "screens/more_bubbles_popup_handler.h"
#include "screens/screens_templates.h"

using engine::GameObject;
using namespace GamePopupLayout;

namespace {
constexpr engine::Vector3 kPlace{400, -3000, 0};
}  // namespace

void RegisterMoreBubblesPopupTemplate() {
  engine::Resources::RegisterTemplate(std::string(MoreBubblesPopupHandler::kName), [](GameObject& root) {
    auto* handler = root.AddComponent<MoreBubblesPopupHandler>();
    GameObject* content = BuildPanelPopup(root, *handler, kPlace, {560, 600}, 0.4f, "OnClickClose");
    AddText(*content, "title", "more_title", {0, 5.0f, 0}, 1.1f, kGold);
    handler->coinCount.label = AddCoinBalance(*content, {0, 3.3f, 0}, root, "OnClickStore");
    AddMovesBall(*content, 10, 140, {0, 1.0f, 0});
    AddText(*content, "offer", "more_text", {0, -1.1f, 0}, 0.7f, kWhite);
    AddPriceButton(*content, "btnItem", handler->itemPrice, {0, -3.2f, 0}, {340, 100}, root, "OnClickItem");
  });
}
