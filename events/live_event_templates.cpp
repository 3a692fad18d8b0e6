/*
 * Registers the screens, popups and drawings of the challenge and the weekend quest, and builds
 * the parts their cards share. A completion card is put together by two helpers that fill the same
 * RewardFlights in its handler: BuildAlertFrame binds the wallet bar, where the pieces land, and
 * AddRewardPair binds the cells they leave from and the pieces themselves. Both have to run before
 * the flights have their two ends. The builders hang new objects under the parent they are given
 * and return or bind raw pointers to them.
 */
#include "events/live_event_templates.h"

#include <string>

#include "events/reward_alert_popup.h"
#include "events/reward_flights.h"
#include "events/weekend_quest_item.h"
#include "scene/locale.h"
#include "scene/play_engine_scene.h"
#include "scene/screen_layout.h"

using engine::GameObject;

void RegisterLiveEventTemplates() {
  RegisterChallengeSceneTemplate();
  RegisterChallengePopupTemplate();
  RegisterChallengeAlertPopupTemplate();
  RegisterQuestBoxSprites();
  RegisterWeekendQuestPopupTemplate();
  RegisterWeekendQuestAlertPopupTemplate();
  // The challenge is a screen of its own, while the four cards join the scene as popups.
  PlayEngineScene::AddMember(PlayEngineScene::Role::Screen, "ChallengeScene");
  for (const char* popup : {"ChallengePopup", "ChallengeAlertPopup", "WeekendQuestPopup", "WeekendQuestAlertPopup"})
    PlayEngineScene::AddMember(PlayEngineScene::Role::Popup, popup);
}

// Each of the three pieces may be absent and is then skipped, but `parts.content` must be set. The
// pieces are deactivated, not destroyed, so the pointers in `parts` stay usable.
void HideFrameCounter(const PopupParts& parts) {
  if (GameObject* plate = parts.content->FindChild("counter")) plate->SetActive(false);
  if (parts.coinIcon) parts.coinIcon->SetActive(false);
  if (parts.coinCount) parts.coinCount->gameObject()->SetActive(false);
}

// Passes null through, so a card built without a certain button can still bind the result.
GameObject* ButtonObject(TextButtonHandler* button) { return button ? button->gameObject() : nullptr; }

// The icon sits 0.35 above the cell's centre and the count 0.7 below it. The cell starts with a
// coin and "0"; the returned component gives access to both, and to the cell through gameObject().
WeekendQuestItem* AddRewardCell(GameObject& parent, const std::string& name, engine::Vector3 at, float textLine) {
  GameObject* cell = GameObject::Create(name, &parent);
  cell->transform().SetLocalPosition(at);
  auto* item = cell->AddComponent<WeekendQuestItem>();
  item->icon = popup_layout::AddSprite(*cell, "icon", "img_coin_s", {0, 0.35f, 0});
  item->text = AddTextLabel(*cell, "count", "0", {0, -0.7f, 0}, textLine, popup_layout::kWhite);
  return item;
}

// Coins are on the left and the item on the right, each with a plate set 0.05 apart in z from its
// icon and text so that they do not share a depth. Only the icons and texts are bound into
// `flights`; the plates are mere background.
GameObject* AddWalletBar(GameObject& root, RewardFlights& flights) {
  constexpr float kTopBarY = 9.0f;
  GameObject* top = GameObject::Create("top", &root);
  top->transform().SetLocalPosition({0, kTopBarY, -2});
  popup_layout::AddSprite(*top, "coinPlate", "popup_counter", {-2.2f, 0, 0.05f});
  popup_layout::AddSprite(*top, "itemPlate", "popup_counter", {2.2f, 0, 0.05f});
  flights.topCoinIcon = popup_layout::AddSprite(*top, "topCoinIcon", "img_coin_s", {-3.1f, 0, 0});
  flights.topCoinText = AddTextLabel(*top, "topCoinText", "0", {-1.9f, 0, 0}, 0.45f, popup_layout::kWhite);
  flights.topItemIcon = popup_layout::AddSprite(*top, "topItemIcon", "icon_bomb", {1.3f, 0, 0}, 0.6f);
  flights.topItemText = AddTextLabel(*top, "topItemText", "0", {2.5f, 0, 0}, 0.45f, popup_layout::kWhite);
  return top;
}

// The item piece starts hidden and has the same sprite and 0.6 scale as the bar's item icon.
// Assigning `flights.items` replaces an earlier list, so one card should call this once.
void AddFlyingPieces(GameObject& parent, RewardFlights& flights) {
  GameObject* coins = GameObject::Create("coins", &parent);
  flights.coins = popup_layout::AddFlightCoins(*coins, {0, 0, 0});
  GameObject* items = GameObject::Create("items", &parent);
  GameObject* piece = popup_layout::AddSprite(*items, "item0", "icon_bomb", {0, 0, 0}, 0.6f);
  piece->SetActive(false);
  flights.items = {piece};
}

// The eight pieces run from x = -4.2 to 4.2 in steps of 1.2, which centres the row. Even pieces
// sit 0.2 below `y` and odd ones 0.3 above: for y = 2 the heights alternate between 1.8 and 2.3.
GameObject* AddConfetti(GameObject& content, float y) {
  GameObject* confetti = GameObject::Create("clearConfetti", &content);
  for (int i = 0; i < 8; ++i)
    popup_layout::AddSprite(*confetti, "piece" + std::to_string(i), "fx_firework",
                            {-4.2f + 1.2f * static_cast<float>(i), y + (i % 2 ? 0.3f : -0.2f), -0.5f}, 0.5f);
  return confetti;
}

// The frame comes first, since hiding its counter and binding the decoration need its parts. The
// bar hangs under `root`, beside the panel's content and not inside it.
PopupParts BuildAlertFrame(GameObject& root, RewardAlertPopupHandler& handler, const std::string& title,
                           engine::Vector2 panelPixels, float top) {
  const PopupParts parts = popup_layout::BuildFrame(root, title, panelPixels, top);
  handler.xmasDeco = parts.xmasDeco;
  HideFrameCounter(parts);
  // The wallet bar: what the pieces fly to.
  handler.top = AddWalletBar(root, handler.flights);
  return parts;
}

// The order matters: `first` is the coin cell and `second` the item cell, both in `rewardItems`
// and as starting points of the flights. The flights get the whole cells, not the icons inside
// them.
void AddRewardPair(GameObject& card, RewardAlertPopupHandler& handler, const std::string& first,
                   const std::string& second, float y) {
  WeekendQuestItem* firstCell = AddRewardCell(card, first, {-1.5f, y, 0});
  WeekendQuestItem* secondCell = AddRewardCell(card, second, {1.5f, y, 0});
  handler.rewardItems = {firstCell, secondCell};
  handler.flights.coinIcon = firstCell->gameObject();
  handler.flights.itemIcon = secondCell->gameObject();
  AddFlyingPieces(card, handler.flights);
}

// The label is looked up when the card is built. All alert buttons share one size and lie at z =
// -1, in front of or behind their parent's pieces by that depth alone.
TextButtonHandler* AddAlertButton(GameObject& parent, GameObject& root, std::string name, const std::string& textKey,
                                  float x, float y, const std::string& method) {
  constexpr engine::Vector2 kButtonPixels{240, 84};
  return popup_layout::AddButton(parent, std::move(name), Locale::GetString(textKey), {x, y, -1}, kButtonPixels, 0.6f,
                                 &root, method);
}
