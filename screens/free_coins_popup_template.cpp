// The template "FreeCoinsPopup": the coin counter, the 30 coins on offer and what earns them, the
// Watch button with its video mark and the No-thanks button.
#include <string>

#include "engine/game_object.h"
#include "engine/resources.h"
#include "scene/locale.h"
#include "scene/screen_layout.h"
#include "screens/free_coins_popup.h"
#include "screens/popup_layout.h"
#include "screens/reward_video_offer.h"
#include "screens/screens_templates.h"

using engine::GameObject;

namespace {

constexpr engine::Vector2 kPanelPixels{600, 700};
constexpr float kTop = 7.3f;
// The picture, the amount and the resting coins are all placed from this height and move together;
// the amount lands at 1.9 - 1.75 = 0.15.
constexpr float kPictureY = 1.9f;
constexpr engine::Vector2 kButtonPixels{300, 84};

}  // namespace

// The frame comes first because its parts fill the handler's fields and its content object is the
// parent of all that follows. Both buttons send to the root, where the handler sits, and their
// message names must match those its constructor registers.
void RegisterFreeCoinsPopupTemplate() {
  engine::Resources::RegisterTemplate(FreeCoinsPopupHandler::kName, [](GameObject& root) {
    auto* handler = root.AddComponent<FreeCoinsPopupHandler>();
    const PopupParts parts = popup_layout::BuildFrame(root, Locale::GetString("free_coins_title"), kPanelPixels, kTop);
    GameObject& content = *parts.content;
    handler->xmasDeco = parts.xmasDeco;
    handler->coinText = parts.coinCount;
    handler->topCoinIcon = parts.coinIcon;

    popup_layout::AddSprite(content, "picture", "img_coin_90", {0, kPictureY, 0}, 1.8f);
    // Built from the same constant the reward pays, so the label reads "+30" and follows any
    // change of the payout.
    AddTextLabel(content, "amount", "+" + std::to_string(FreeCoinsPopupHandler::kCoins), {0, kPictureY - 1.75f, 0}, 0.8f,
                 popup_layout::kGold);
    AddTextLabel(content, "offer", Locale::GetString("free_coins_offer"), {0, -1.1f, 0}, 0.45f, popup_layout::kSoft);
    GameObject* coins = GameObject::Create("coins", &content);
    // Each coin rests at zero inside this parent, which is where the reward routine puts it before
    // the flight. At -3 the coins lie in front of the buttons at -1.
    coins->transform().SetLocalPosition({0, kPictureY, -3});
    handler->coins = popup_layout::AddFlightCoins(*coins, {0, 0, 0});

    if (TextButtonHandler* watch = popup_layout::AddButton(content, "btn_watch", Locale::GetString("free_coins_watch"),
                                                           {0, -3.0f, -1}, kButtonPixels, 0.6f, &root, "OnClickOK"))
      RewardVideoOffer::AddMark(watch);
    if (TextButtonHandler* no = popup_layout::AddButton(content, "btn_no", Locale::GetString("free_coins_no"),
                                                        {0, -4.95f, -1}, kButtonPixels, 0.5f, &root, "OnClickNo"))
      if (no->background) no->background->SetSprite("popup_button_grey");
  });
}
