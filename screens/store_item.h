#pragma once
// One row of the coin store: its picture, the catalogue entry it sells, the coins the pack grants (0
// in the scene: the entry's first reward count) and the stored key set to 1 once the row has been
// bought. A purchase of the row locks the input, buys the entry, and after a success stores the key,
// logs "Buy_Coin" (and "FirstBuyIAP" for the player's first purchase) and checks the coins granted.

#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/render/text_mesh.h"

class StoreItem : public engine::Component {
 public:
  engine::Ref<engine::GameObject> icon;
  std::string iap;
  int count = 0;
  std::string key;
  // The row's label of the coins it grants, written by SetForm.
  engine::Ref<engine::TextMesh> amount;

  void SetForm();
  // `onComplete` gets the purchase's result; the input is unlocked right after it.
  void OnClickCoin(std::function<void(bool success)> onComplete);
  void BuyCoin(std::function<void(bool success)> onComplete);
};
