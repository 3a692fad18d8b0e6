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
constexpr engine::Vector2 kButtonPixels{240, 84};

}  // namespace

void RegisterChallengeAlertPopupTemplate() {
  engine::Resources::RegisterTemplate(ChallengeAlertPopupHandler::kName, [](GameObject& root) {
    auto* handler = root.AddComponent<ChallengeAlertPopupHandler>();
    const PopupParts parts = popup_layout::BuildFrame(root, Locale::GetString("challenge_title"), kPanelPixels, kTop);
    GameObject& content = *parts.content;
    handler->xmasDeco = parts.xmasDeco;
    HideFrameCounter(parts);

    // The wallet bar: coins and the booster, what the pieces fly to.
    handler->top = AddWalletBar(root, handler->flights);

    GameObject* complete = GameObject::Create("complete", &content);
    AddTextLabel(*complete, "caption", Locale::GetString("challenge_complete"), {0, 3.4f, 0}, 0.7f, popup_layout::kGold);
    handler->complete = complete;
    handler->clearConfetti = AddConfetti(content, 4.3f);

    GameObject* start = GameObject::Create("start", &content);
    AddTextLabel(*start, "caption", Locale::GetString("challenge_new"), {0, 3.5f, 0}, 0.7f, popup_layout::kGold);
    AddTextLabel(*start, "text", Locale::GetString("challenge_new_text"), {0, 2.1f, 0}, 0.45f, popup_layout::kSoft);
    AddTextLabel(*start, "endsIn", Locale::GetString("challenge_ends"), {-1.3f, 0.9f, 0}, 0.45f, popup_layout::kSoft);
    handler->challengeTime = AddTextLabel(*start, "challengeTime", "00:00:00", {1.4f, 0.9f, 0}, 0.5f, popup_layout::kWhite);
    handler->start = start;

    GameObject* reward = GameObject::Create("reward", &content);
    auto* box = popup_layout::AddSprite(*reward, "box", "popup_row", {0, 0.9f, 0.2f})->GetComponent<engine::SpriteRenderer>();
    box->SetDrawMode(engine::SpriteDrawMode::Sliced);
    box->SetDimensions({380, 170});
    WeekendQuestItem* coinCell = AddRewardCell(*reward, "rewardCoins", {-1.5f, 0.9f, 0});
    WeekendQuestItem* itemCell = AddRewardCell(*reward, "rewardItem", {1.5f, 0.9f, 0});
    handler->rewardItems = {coinCell, itemCell};
    handler->flights.coinIcon = coinCell->gameObject();
    handler->flights.itemIcon = itemCell->gameObject();
    AddFlyingPieces(*reward, handler->flights);
    handler->reward = reward;

    popup_layout::AddButton(content, "btn_playon", Locale::GetString("challenge_play"), {-2.8f, -4.1f, -1},
                            kButtonPixels, 0.6f, &root, "OnClickPlayOn");
    // Get belongs to the completion card.
    popup_layout::AddButton(*complete, "btn_get", Locale::GetString("challenge_get"), {2.8f, -4.1f, -1}, kButtonPixels,
                            0.6f, &root, "OnClickGet");
  });
}
