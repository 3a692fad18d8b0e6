/*
 * Runs a rewarded video for a popup from request to answer: Play checks the network, locks the
 * input and hands the video a callback that unlocks it, logs the outcome and passes it on.
 */
#include "screens/reward_video_offer.h"

#include <utility>

#include "platform/vantlog_helper.h"
#include "scene/scene.h"
#include "screens/popup_layout.h"
#include "sdk/reachability.h"
#include "services/reward_video_ad.h"

void RewardVideoOffer::Log(const std::string& placement, const char* state) {
  VantlogHelper::logEvent("RewardAds", {placement, state});
}

bool RewardVideoOffer::Play(const std::string& placement, std::function<void(bool watched)> answer) {
  if (!sdk::Reachability::IsReachable()) {
    Scene::ShowPopup(kAlertPopup);
    Log(placement, "Fail");
    return false;
  }
  // Locked before the video is asked for, so the Unlock in its answer has a lock to release.
  Scene::Lock();
  Log(placement, "Impression");
  RewardVideoAd::ShowVideo([placement, answer = std::move(answer)](bool watched) {
    // Input is free again before the popup's own answer runs.
    Scene::Unlock();
    Log(placement, watched ? "Receive" : "Cancel");
    if (answer) answer(watched);
  });
  return true;
}

// Null without a button; a button without a label still gets its mark.
engine::GameObject* RewardVideoOffer::AddMark(TextButtonHandler* button) {
  if (!button) return nullptr;
  if (button->label) button->label->transform().SetLocalPosition(kLabelWithMark);
  return popup_layout::AddSprite(*button->gameObject(), "videoIcon", "icon_video", {-1.9f, 0.1f, -1}, 0.9f);
}
