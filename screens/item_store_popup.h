#pragma once
// "ItemStorePopup": sells three of one booster for coins. Opened by the play screens with the
// booster's `BubbleItems`; closes with true when the three were bought, false when not. Short of
// coins, the coin store opens over it (then the free coins when still short) and it stays open.

#include <any>
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "screens/bubble_items.h"
#include "screens/coin_count_label.h"
#include "screens/game_popup_handler.h"

class ItemStorePopupHandler : public GamePopupHandler {
 public:
  static constexpr std::string_view kName = "ItemStorePopup";
  // A purchase always brings this many.
  static constexpr int kPackCount = 3;
  // The buy button is laid out for the widest price on offer.
  static constexpr int kWidestPrice = 400;

  // One booster on offer: the wallet item, the string-table keys of its title and description, the
  // price in coins and the icon.
  struct Offer {
    BubbleItems item;
    std::string_view storeItemName;
    std::string_view titleKey;
    std::string_view textKey;
    int price;
    std::string_view icon;
  };
  static const Offer* FindOffer(BubbleItems item);

  ItemStorePopupHandler();

  BubbleItems item = BubbleItems::None;
  int itemPrice = 0;
  std::string storeItemName = "rainbow";
  // Authored.
  engine::Ref<engine::TextMesh> itemName;
  engine::Ref<engine::TextMesh> text;
  engine::Ref<engine::TextMesh> price;
  engine::Ref<engine::SpriteRenderer> icon;
  CoinCountLabel coinCount;

  void OnEnterPopup(const std::any& param) override;
  void OnLeavePopup() override;
  void OnClickItem();
  void OnClickStore();
  void OnClickClose();
  void OnEscape();
};
