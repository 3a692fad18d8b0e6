/*
 * Entering the store refreshes its rows and starts listening to the wallet; leaving stops
 * listening. A buy tap goes to the row that holds the button, and the row's answer either starts
 * the coin flight or frees the buttons. One busy flag spans the purchase and the flight, so a
 * second tap cannot start another purchase in between. The flight and the count-up are separate
 * routines started together, and the end of the flight clears the flag.
 */
#include "screens/store_popup.h"

#include <utility>

#include "engine/input/ui_item.h"
#include "platform/debugger.h"
#include "platform/hf_sound_helper.h"
#include "platform/invariant_text.h"
#include "platform/wallet.h"
#include "scene/director.h"
#include "scene/scene.h"
#include "scene/text_mesh_ex.h"
#include "screens/coin_flight.h"

using Hollyfen::HFSoundHelper;
using Hollyfen::Wallet;

// Messages are matched by name: the template gives its price buttons the string "OnClickCoin", so
// a rename has to be made in both places.
StorePopupHandler::StorePopupHandler() {
  RegisterHandlerMessages(this);
  RegisterMessage("OnEscape", [this](const std::any&) { OnEscape(); });
  RegisterMessage("OnClickClose", [this](const std::any&) { OnClickClose(); });
  RegisterMessage("OnClickCoin", [this](const std::any& p) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing. A
    // wrong payload and a null item thus both become a null button, which OnClickCoin turns away.
    engine::UIItem* const* item = std::any_cast<engine::UIItem*>(&p);
    OnClickCoin(item && *item ? (*item)->gameObject() : nullptr);
  });
}

void StorePopupHandler::Awake() {
  if (engine::GameObject* deco = xmasDeco.get()) deco->SetActive(Director::IsChristmas());
}

void StorePopupHandler::LayoutRows() {
  // Cleared first because this runs again on every wallet change; the list would otherwise grow by
  // three each time.
  items.clear();
  for (const engine::Ref<engine::GameObject>& row : {coin15, coin90, coin200}) items.push_back(row);
  // The rows land at y 0.87, -0.80 and -2.47. An empty reference keeps its slot, so the rows below
  // it do not move up.
  for (size_t i = 0; i < items.size(); ++i)
    if (engine::GameObject* row = items[i].get())
      row->transform().SetLocalPosition({0, kRowTop - kRowStep * static_cast<float>(i), kRowZ});
}

void StorePopupHandler::DoDataExchange() {
  LayoutRows();
  if (engine::TextMesh* label = coincount.get()) {
    const int coinsHeld = Wallet::GetItemCount("coin");
    label->SetText(coinsHeld == 0 ? "0" : Hollyfen::InvariantText::N0(coinsHeld));
  }
}

void StorePopupHandler::OnEnterPopup(const std::any&) {
  HFSoundHelper::Play("popup_in");
  // Dropping the earlier subscription first keeps a second entry without a leave in between from
  // registering two callbacks.
  Wallet::itemChangedCallback.Remove(walletSubscription_);
  walletSubscription_ = Wallet::itemChangedCallback.Add([this](const Hollyfen::InventoryItem&, int) { LayoutRows(); });
  for (const engine::Ref<StoreItem>& row : storeItems)
    if (StoreItem* item = row.get()) item->SetForm();
  // A flight cut short by an earlier close ends here.
  CoinFlight::Hide(coins);
  // A close during the flight can keep CoAnimationCoin from reaching its last line, so the flag is
  // cleared here too.
  busy_ = false;
}

void StorePopupHandler::OnLeavePopup() {
  HFSoundHelper::Play("popup_out");
  Wallet::itemChangedCallback.Remove(walletSubscription_);
  walletSubscription_ = 0;
}

void StorePopupHandler::OnEscape() { Scene::ClosePopup(kName, {}); }

void StorePopupHandler::OnClickClose() {
  HFSoundHelper::Play("common_button");
  Scene::ClosePopup(kName, {});
}

void StorePopupHandler::OnClickCoin(engine::GameObject* button) {
  HFSoundHelper::Play("common_button");
  if (busy_) return;
  // Only the direct parent is searched for the row, so the buy button must not be nested any
  // deeper.
  engine::GameObject* rowObject = button ? button->parent() : nullptr;
  StoreItem* row = rowObject ? rowObject->GetComponent<StoreItem>() : nullptr;
  if (!Hollyfen::Debugger::Assert(row != nullptr, "StorePopup : the buy button has no store row")) return;
  // Set before the row is asked: an answer arriving inside the call can then clear it, while the
  // reverse order would leave the store busy.
  busy_ = true;
  engine::Ref<StorePopupHandler> self(this);
  engine::Ref<engine::GameObject> tapped(button);
  row->OnClickCoin([self, tapped](bool success) {
    if (StorePopupHandler* popup = self.get()) popup->OnCoinPurchased(tapped, success);
  });
}

// On success the flag stays set and CoAnimationCoin clears it when the coins have landed.
void StorePopupHandler::OnCoinPurchased(engine::Ref<engine::GameObject> button, bool success) {
  // Without a running flight (a failure, or the popup closed meanwhile) the buttons are free again.
  if (!success || !StartRoutine(CoAnimationCoin(std::move(button)))) busy_ = false;
}

// Finds the row again through the button. Without a row the icon is empty: the coins then start
// where they already are, and the flight still runs.
engine::Routine StorePopupHandler::CoAnimationCoin(engine::Ref<engine::GameObject> button) {
  engine::GameObject* rowObject = button ? button->parent() : nullptr;
  StoreItem* row = rowObject ? rowObject->GetComponent<StoreItem>() : nullptr;
  engine::Ref<engine::GameObject> icon = row ? row->icon : engine::Ref<engine::GameObject>();
  StartRoutine(CoCoinText());
  // Made before the co_await: temporaries with destructors inside a co_await expression are not safe
  // with every compiler.
  engine::Routine flight = CoinFlight::Fly(
      coins, topCoinIcon,
      [icon](engine::GameObject& coin) {
        // A smaller z is nearer the viewer: a picture at z 5 starts its coins at z -15.
        if (const engine::GameObject* from = icon.get())
          coin.transform().SetPosition(from->transform().position() + engine::Vector3{0, 0, -kCoinLift});
      },
      true);
  co_await std::move(flight);
  busy_ = false;
}

// The balance is read after the wait, so the count ends on what the wallet holds at that moment,
// about 1.5 s after the start.
engine::Routine StorePopupHandler::CoCoinText() {
  co_await engine::WaitForSeconds{1};
  TextMeshEx::IncreaseNumberWithAnimation(coincount.get(), Wallet::GetItemCount("coin"), 0.5f);
}
