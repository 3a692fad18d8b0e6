// The template "StorePopup": the coin counter and three coin packs, each a row with its picture, its
// coins and a buy button showing the store's price.
#include <string>

#include "engine/game_object.h"
#include "engine/resources.h"
#include "scene/locale.h"
#include "scene/screen_layout.h"
#include "screens/popup_layout.h"
#include "screens/screens_templates.h"
#include "screens/store_popup.h"

using engine::GameObject;

namespace {

constexpr engine::Vector2 kPanelPixels{600, 680};
constexpr float kTop = 8.2f;
// A row at local y stands at 2.0 + 1.8 x y in the content, so the three rows end up at about 3.57,
// 0.56 and -2.45.
constexpr float kRowsY = 2.0f;
constexpr float kRowsScale = 1.8f;  // the rows' spacing is authored small; the whole column is drawn larger
constexpr engine::Vector2 kRowPixels{320, 60};
constexpr engine::Vector2 kBuyPixels{112, 44};

// The row name is also the suffix of the buy button's name and the name the handler's references
// are looked up by, so the three must change together.
struct Pack {
  const char* row;  // the row's object name
  const char* iap;
  const char* picture;
  const char* key;
};
// A further pack needs more than a line here: LayoutRows places only the three rows the handler
// has fields for.
constexpr Pack kPacks[] = {{"coin15", "coin1", "img_coin_15", "BUY_coin1"},
                           {"coin90", "coin2", "img_coin_90", "BUY_coin2"},
                           {"coin200", "coin3", "img_coin_200", "BUY_coin3"}};

// Gives the row no position of its own; the handler's LayoutRows sets it.
StoreItem* BuildRow(GameObject& rows, GameObject& root, const Pack& pack) {
  GameObject* row = GameObject::Create(pack.row, &rows);
  auto* item = row->AddComponent<StoreItem>();
  item->iap = pack.iap;
  item->key = pack.key;

  popup_layout::AddSlicedSprite(*row, "plate", "popup_row", kRowPixels, {0, 0, 0.5f});
  item->icon = popup_layout::AddSprite(*row, "icon", pack.picture, {-2.6f, 0, 0}, 0.5f);
  // Empty until SetForm writes the coins when the popup is entered.
  item->amount = AddTextLabel(*row, "amount", std::string(), {-0.5f, 0, -0.1f}, 0.36f, popup_layout::kWhite);

  // Built under the row because the handler finds the StoreItem through the button's parent; the
  // click message goes to the root, which carries the handler.
  popup_layout::AddPriceButton(*row, std::string("btn_buy_") + pack.row, pack.iap, {1.95f, 0, -0.2f}, kBuyPixels,
                               0.34f, &root, "OnClickCoin");
  return item;
}

}  // namespace

void RegisterStorePopupTemplate() {
  engine::Resources::RegisterTemplate(StorePopupHandler::kName, [](GameObject& root) {
    auto* handler = root.AddComponent<StorePopupHandler>();
    const PopupParts parts = popup_layout::BuildFrame(root, Locale::GetString("store_title"), kPanelPixels, kTop);
    GameObject& content = *parts.content;
    handler->topCoinIcon = parts.coinIcon;
    handler->coincount = parts.coinCount;
    handler->xmasDeco = parts.xmasDeco;

    GameObject* rows = GameObject::Create("rows", &content);
    rows->transform().SetLocalPosition({0, kRowsY, 0});
    rows->transform().SetLocalScale(kRowsScale);
    for (const Pack& pack : kPacks) handler->storeItems.emplace_back(BuildRow(*rows, root, pack));
    // The lookups have to follow the loop that creates the rows.
    handler->coin15 = rows->FindChild("coin15");
    handler->coin90 = rows->FindChild("coin90");
    handler->coin200 = rows->FindChild("coin200");

    // Placed under the content and not under the rows, so the rows' scale of 1.8 does not apply to
    // the coins.
    handler->coins = popup_layout::AddFlightCoins(content, {0, 0, -StorePopupHandler::kCoinLift});
    AddTextLabel(content, "note", Locale::GetString("demo_store_note"), {0, kTop - 13.0f, 0}, 0.42f,
                 popup_layout::kSoft);
  });
}
