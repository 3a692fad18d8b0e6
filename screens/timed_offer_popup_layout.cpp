/*
 * Builds the objects the timed offers have in common and fills the handler fields that its
 * countdown, counter and coin flight work on. The rewards shown are read from the catalogue entry
 * whose id the handler holds, so they follow the catalogue; an id it does not contain adds no
 * rewards. The picture object goes back to the caller.
 */
#include "screens/timed_offer_popup_layout.h"

#include <string>

#include "platform/coinwarden_catalogue.h"
#include "scene/locale.h"
#include "scene/screen_layout.h"
#include "screens/popup_layout.h"

using engine::GameObject;

namespace {

constexpr engine::Vector2 kPanelPixels{600, 840};
constexpr float kTop = 8.75f;
constexpr float kPictureY = 3.4f;
constexpr engine::Vector2 kBuyPixels{300, 84};
constexpr float kBoosterSpacing = 2.2f;

struct BoosterIcon {
  const char* item;
  const char* sprite;
};
constexpr BoosterIcon kBoosterIcons[] = {
    {"fire", "icon_bomb"}, {"lightning", "icon_lightning"}, {"rainbow", "icon_rainbow"}, {"beam", "icon_beam"}};

// Null means the item is no booster, which also holds for "coin"; AddRewards counts and places by
// this answer.
const char* IconOf(const std::string& item) {
  for (const BoosterIcon& b : kBoosterIcons)
    if (item == b.item) return b.sprite;
  return nullptr;
}

// The coins and the boosters the entry grants, as the catalogue authors them.
void AddRewards(GameObject& content, const Hollyfen::ShopItem& entry) {
  // Counted in a pass of its own because the first position depends on how many boosters there
  // are.
  int boosters = 0;
  for (const auto& reward : entry.rewards) boosters += IconOf(reward.itemId) ? 1 : 0;
  // Centres the boosters around x 0: three stand at -2.2, 0 and 2.2, two at -1.1 and 1.1, a single
  // one at 0.
  float x = -kBoosterSpacing * static_cast<float>(boosters - 1) / 2;
  for (const auto& reward : entry.rewards) {
    // The coins have a label of their own and take no place in the booster line. A reward that is
    // neither coin nor booster is skipped and leaves no gap.
    if (reward.itemId == "coin") {
      AddTextLabel(content, "amount", popup_layout::CoinsText(reward.count),
                   {0, 0.9f, 0}, 0.8f, popup_layout::kGold);
    } else if (const char* sprite = IconOf(reward.itemId)) {
      popup_layout::AddSprite(content, std::string("reward_") + reward.itemId, sprite, {x, -0.55f, 0}, 0.75f);
      AddTextLabel(content, std::string("reward_") + reward.itemId + "_count", "x" + std::to_string(reward.count),
                   {x, -1.6f, 0}, 0.5f, popup_layout::kWhite);
      // Moved on only after a booster was drawn, in step with the count above.
      x += kBoosterSpacing;
    }
  }
}

}  // namespace

GameObject* BuildTimedOfferPopup(GameObject& root, TimedOfferPopupHandler& handler, const TimedOfferLook& look) {
  const PopupParts parts = popup_layout::BuildFrame(root, Locale::GetString(look.titleKey), kPanelPixels, kTop);
  GameObject& content = *parts.content;
  handler.topItemIcon = parts.coinIcon;
  handler.coinCount = parts.coinCount;
  handler.xmasDeco = parts.xmasDeco;

  GameObject* picture = popup_layout::AddSprite(content, look.picture, look.picture, {0, kPictureY, 0});
  GameObject* coins = GameObject::Create("coins", &content);
  // Same x and y as the picture but 20 nearer the viewer, so coins set to local zero by the
  // handler fly off in front of it.
  coins->transform().SetLocalPosition({0, kPictureY, -20});
  handler.coins = popup_layout::AddFlightCoins(*coins, {0, 0, 0});

  for (const Hollyfen::ShopItem& entry : Hollyfen::CoinwardenCatalogue::ShopItems())
    if (entry.id == handler.entryId()) AddRewards(content, entry);
  AddTextLabel(content, "endsIn", Locale::GetString("offer_ends_in"), {0, -2.8f, 0}, 0.5f, popup_layout::kSoft);
  // This text stays visible when the offer has no countdown end.
  handler.timerText = AddTextLabel(content, "timerText", "00:00:00", {0, -3.6f, 0}, 0.8f, popup_layout::kWhite);

  // The price and the purchase both go by the handler's entry id, so the button shows the price of
  // what it sells.
  popup_layout::AddPriceButton(content, "btn_buy", handler.entryId(), {0, -5.3f, -0.2f}, kBuyPixels, 0.6f, &root,
                               "OnClickItem");
  AddTextLabel(content, "note", Locale::GetString("demo_store_note"), {0, -7.3f, 0}, 0.42f, popup_layout::kSoft);
  return picture;
}
