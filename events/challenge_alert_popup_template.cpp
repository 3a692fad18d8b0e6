// The template "ChallengeAlertPopup": the wallet bar at the top (shown during a claim), the new-week
// notice with the time left, or the completion card with its confetti, the reward box of coins and
// one booster, the flying pieces, and the Play, Get and close buttons.
#include <string>

#include "engine/resources.h"
#include "events/challenge_alert_popup.h"
#include "events/live_event_templates.h"
#include "scene/locale.h"
#include "scene/screen_layout.h"
#include "screens/popup_layout.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr engine::Vector2 kPanelPixels{600, 640};
constexpr float kTop = 6.6f;
constexpr float kButtonY = -4.1f;

}  // namespace

void RegisterChallengeAlertPopupTemplate() {
  engine::Resources::RegisterTemplate(ChallengeAlertPopupHandler::kName, [](GameObject& root) {
    auto* handler = root.AddComponent<ChallengeAlertPopupHandler>();
    const PopupParts parts = BuildAlertFrame(root, *handler, Locale::GetString("challenge_title"), kPanelPixels, kTop);
    GameObject& content = *parts.content;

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
    popup_layout::AddSlicedSprite(*reward, "box", "popup_row", {380, 170}, {0, 0.9f, 0.2f});
    AddRewardPair(*reward, *handler, "rewardCoins", "rewardItem", 0.9f);
    handler->reward = reward;

    AddAlertButton(content, root, "btn_playon", "challenge_play", -2.8f, kButtonY, "OnClickPlayOn");
    // Get belongs to the completion card.
    AddAlertButton(*complete, root, "btn_get", "challenge_get", 2.8f, kButtonY, "OnClickGet");
  });
}
