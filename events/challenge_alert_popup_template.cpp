// The template "ChallengeAlertPopup": the wallet bar at the top (shown during a claim), the new-week
// notice with the time left, or the completion card with its confetti, the reward box of coins and
// one booster, the flying pieces, and the Play, Get and close buttons.
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "events/challenge_alert_popup.h"
#include "events/live_event_templates.h"
#include "events/weekend_quest_item.h"
#include "scene/locale.h"
#include "scene/screen_layout.h"
#include "screens/popup_layout.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr engine::Vector2 kPanelPixels{600, 640};
constexpr float kTop = 6.6f;
constexpr float kTopBarY = 9.0f;
constexpr engine::Vector2 kButtonPixels{260, 84};

WeekendQuestItem* AddCell(GameObject& parent, const std::string& name, Vector3 at) {
  GameObject* cell = GameObject::Create(name, &parent);
  cell->transform().SetLocalPosition(at);
  auto* item = cell->AddComponent<WeekendQuestItem>();
  item->icon = popup_layout::AddSprite(*cell, "icon", "img_coin_s", {0, 0.35f, 0});
  item->text = AddTextLabel(*cell, "count", "0", {0, -0.75f, 0}, 0.5f, popup_layout::kWhite);
  return item;
}

}  // namespace

void RegisterChallengeAlertPopupTemplate() {
  engine::Resources::RegisterTemplate(ChallengeAlertPopupHandler::kName, [](GameObject& root) {
    auto* handler = root.AddComponent<ChallengeAlertPopupHandler>();
    const PopupParts parts = popup_layout::BuildFrame(root, Locale::GetString("challenge_title"), kPanelPixels, kTop);
    GameObject& content = *parts.content;
    handler->xmasDeco = parts.xmasDeco;
    HideFrameCounter(parts);

    // The wallet bar: coins and the booster, what the pieces fly to.
    GameObject* top = GameObject::Create("top", &root);
    top->transform().SetLocalPosition({0, kTopBarY, -2});
    popup_layout::AddSprite(*top, "coinPlate", "popup_counter", {-2.2f, 0, 0.05f});
    popup_layout::AddSprite(*top, "itemPlate", "popup_counter", {2.2f, 0, 0.05f});
    handler->flights.topCoinIcon = popup_layout::AddSprite(*top, "topCoinIcon", "img_coin_s", {-3.1f, 0, 0});
    handler->flights.topCoinText = AddTextLabel(*top, "topCoinText", "0", {-1.9f, 0, 0}, 0.45f, popup_layout::kWhite);
    handler->flights.topItemIcon = popup_layout::AddSprite(*top, "topItemIcon", "icon_bomb", {1.3f, 0, 0}, 0.6f);
    handler->flights.topItemText = AddTextLabel(*top, "topItemText", "0", {2.5f, 0, 0}, 0.45f, popup_layout::kWhite);
    handler->top = top;

    GameObject* complete = GameObject::Create("complete", &content);
    AddTextLabel(*complete, "caption", Locale::GetString("challenge_complete"), {0, 3.4f, 0}, 0.7f, popup_layout::kGold);
    handler->complete = complete;
    GameObject* confetti = GameObject::Create("clearConfetti", &content);
    for (int i = 0; i < 8; ++i)
      popup_layout::AddSprite(*confetti, "piece" + std::to_string(i), "fx_firework",
                              {-4.2f + 1.2f * static_cast<float>(i), 4.3f + (i % 2 ? 0.3f : -0.2f), -0.5f}, 0.5f);
    handler->clearConfetti = confetti;

    GameObject* start = GameObject::Create("start", &content);
    AddTextLabel(*start, "caption", Locale::GetString("challenge_new"), {0, 3.5f, 0}, 0.7f, popup_layout::kGold);
    AddTextLabel(*start, "text", Locale::GetString("challenge_new_text"), {0, 2.1f, 0}, 0.45f, popup_layout::kSoft);
    AddTextLabel(*start, "endsIn", Locale::GetString("challenge_ends"), {-1.3f, 0.9f, 0}, 0.45f, popup_layout::kSoft);
    handler->challengeTime = AddTextLabel(*start, "challengeTime", "00:00:00", {1.4f, 0.9f, 0}, 0.5f, popup_layout::kWhite);
    handler->start = start;

    GameObject* reward = GameObject::Create("reward", &content);
    popup_layout::AddSprite(*reward, "box", "popup_row", {0, 0.9f, 0.2f}, 2.2f);
    WeekendQuestItem* coinCell = AddCell(*reward, "rewardCoins", {-1.5f, 0.9f, 0});
    WeekendQuestItem* itemCell = AddCell(*reward, "rewardItem", {1.5f, 0.9f, 0});
    handler->rewardItems = {coinCell, itemCell};
    handler->flights.coinIcon = coinCell->gameObject();
    handler->flights.itemIcon = itemCell->gameObject();
    GameObject* coins = GameObject::Create("coins", reward);
    handler->flights.coins = popup_layout::AddFlightCoins(*coins, {0, 0, 0});
    GameObject* items = GameObject::Create("items", reward);
    GameObject* piece = popup_layout::AddSprite(*items, "item0", "icon_bomb", {0, 0, 0}, 0.6f);
    piece->SetActive(false);
    handler->flights.items = {piece};
    handler->reward = reward;

    popup_layout::AddButton(content, "btn_playon", Locale::GetString("challenge_play"), {-1.6f, -4.1f, -1},
                            kButtonPixels, 0.6f, &root, "OnClickPlayOn");
    // Get belongs to the completion card.
    popup_layout::AddButton(*complete, "btn_get", Locale::GetString("challenge_get"), {1.6f, -4.1f, -1}, kButtonPixels,
                            0.6f, &root, "OnClickGet");
  });
}
