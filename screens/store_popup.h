#pragma once
// The handler of "StorePopup", the coin store: the player's coins and three coin packs for real money.
// After a successful purchase five coins fly from the row's picture to the counter while it counts up
// to the new balance; the popup stays open. A tap on a buy button while a purchase or a flight is
// under way does nothing more than its click.

#include <any>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/render/text_mesh.h"
#include "engine/routine.h"
#include "scene/handler_roles.h"
#include "screens/store_item.h"

class StorePopupHandler : public engine::Component, public IPopupWnd {
 public:
  static constexpr const char* kName = "StorePopup";
  // Row i stands at (0, kRowTop - kRowStep x i, kRowZ) in its parent.
  static constexpr float kRowTop = 0.87f;
  static constexpr float kRowStep = 1.67f;
  static constexpr float kRowZ = -5.0f;
  static constexpr float kCoinLift = 20.0f;  // the flying coins start this much nearer the viewer

  StorePopupHandler();

  engine::Ref<engine::GameObject> xmasDeco;
  engine::Ref<engine::GameObject> topCoinIcon;
  engine::Ref<engine::GameObject> coin15, coin90, coin200;
  std::vector<engine::Ref<StoreItem>> storeItems;
  std::vector<engine::Ref<engine::GameObject>> coins;
  engine::Ref<engine::TextMesh> coincount;
  // The rows in the order laid out.
  std::vector<engine::Ref<engine::GameObject>> items;

  void Awake() override;
  void DoDataExchange() override;
  void OnEnterPopup(const std::any& param) override;
  void OnLeavePopup() override;
  void OnEscape();

  // `button` is the tapped buy button; its parent carries the row.
  void OnClickCoin(engine::GameObject* button);
  void OnClickClose();

  engine::Routine CoAnimationCoin(engine::Ref<engine::GameObject> button);
  engine::Routine CoCoinText();

  // A purchase or its coin flight is under way.
  bool busy() const { return busy_; }

 private:
  void LayoutRows();
  void OnCoinPurchased(engine::Ref<engine::GameObject> button, bool success);

  int walletSubscription_ = 0;
  bool busy_ = false;
};
