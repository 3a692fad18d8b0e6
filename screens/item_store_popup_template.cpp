// The template "ItemStorePopup": the booster's title, the player's coins with the store's "+", the
// booster's icon with the three on offer, what it does, and the buy button with its price in coins;
// the close button declines. The handler fills in the booster named on entry.

#include "engine/resources.h"
#include "screens/game_popup_layout.h"
#include "screens/item_store_popup.h"
#include "screens/screens_templates.h"

using engine::GameObject;
using namespace GamePopupLayout;

namespace {
constexpr engine::Vector3 kPlace{500, -3000, 0};
}  // namespace

void RegisterItemStorePopupTemplate() {
  engine::Resources::RegisterTemplate(std::string(ItemStorePopupHandler::kName), [](GameObject& root) {
    auto* handler = root.AddComponent<ItemStorePopupHandler>();
    GameObject* content = BuildPanelPopup(root, *handler, kPlace, {560, 620}, 0.4f, "OnClickClose");
    handler->itemName = AddText(*content, "itemName", {}, {0, 5.1f, 0}, 1.1f, kGold);
    handler->coinCount.label = AddCoinBalance(*content, {0, 3.4f, 0}, root, "OnClickStore");
    AddPanel(*content, "iconBox", {200, 150}, {0, 1.1f, 0}, kBoxSprite);
    GameObject* icon = AddImage(*content, "icon", "icon_rainbow", {112, 112}, {-0.4f, 1.1f, -0.1f});
    handler->icon = icon->GetComponent<engine::SpriteRenderer>();
    AddText(*content, "count", {}, {1.3f, 0.6f, -0.1f}, 0.8f, kWhite)
        ->SetText("x" + std::to_string(ItemStorePopupHandler::kPackCount));
    handler->text = AddText(*content, "text", {}, {0, -1.2f, 0}, 0.62f, kWhite);
    TextButtonHandler* buy = AddPriceButton(*content, "btnItem", ItemStorePopupHandler::kWidestPrice, {0, -3.4f, 0}, {340, 100}, root, "OnClickItem");
    handler->price = buy->label;
  });
}
