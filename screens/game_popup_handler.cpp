/*
 * Gives the popups a common way to close, spend, open the store and play a rewarded video. Closes
 * go through Close, which asks the screen manager by the popup's name and may be refused.
 * CloseAndSpend then gives up with nothing spent, while CloseWhenAllowed keeps trying from a
 * routine.
 */
#include "screens/game_popup_handler.h"

#include <utility>

#include "platform/hf_sound_helper.h"
#include "platform/vantlog_helper.h"
#include "platform/wallet.h"
#include "scene/director.h"
#include "scene/scene.h"
#include "sdk/reachability.h"
#include "services/reward_video_ad.h"

GamePopupHandler::GamePopupHandler(std::string popupName) : popupName_(std::move(popupName)) {
  // Every role is this class's own, so the messages can be bound here.
  RegisterHandlerMessages(this);
  // The lambda calls a virtual method, so a derived class only overrides it and registers nothing.
  RegisterMessage("OnDidEnterPopup", [this](const std::any&) { OnDidEnterPopup(); });
}

void GamePopupHandler::Awake() {
  if (engine::GameObject* deco = xmasDeco.get()) deco->SetActive(Director::IsChristmas());
}

bool GamePopupHandler::Close(std::any result) { return Scene::ClosePopup(popupName_, std::move(result)); }

// Only a forecast: Close has the last word, so both callers test its answer as well.
bool GamePopupHandler::CanCloseNow() const {
  return !Scene::IsPopupShowing() && !Scene::IsPopupClosing() && Scene::CurrentPopup() == gameObject();
}

void GamePopupHandler::CloseWhenAllowed(std::any result) {
  // The result is copied here, not moved, because after a refusal the routine still needs it.
  if (CanCloseNow() && Close(result)) return;
  StartRoutine(CoCloseWhenAllowed(std::move(result)));
}

engine::Routine GamePopupHandler::CoCloseWhenAllowed(std::any result) {
  // Asking only when the answer can be yes keeps the refusals out of the log.
  do {
    co_await engine::NextFrame{};
  } while (!CanCloseNow() || !Close(result));
}

// Closing comes first, since a price taken before a refused close would buy nothing. The balance
// is not compared with `coins` here; that is the caller's part.
bool GamePopupHandler::CloseAndSpend(std::any result, int coins) {
  if (!Close(std::move(result))) return false;
  Hollyfen::Wallet::Use("coin", coins);
  Hollyfen::Wallet::Save();
  return true;
}

void GamePopupHandler::AnswerBackKey(std::function<void()> onEscape) {
  RegisterMessage("OnEscape", [onEscape = std::move(onEscape)](const std::any&) { onEscape(); });
}

void GamePopupHandler::PlaySound(std::string_view clip) { Hollyfen::HFSoundHelper::Play(clip); }

void GamePopupHandler::PlayButtonSound() { PlaySound(Hollyfen::HFSoundHelper::buttonClipName); }

// The wallet is read when the store closes, not when it opens: with a limit of 200, 199 coins
// bring the offer and 200 do not. The callback holds only the number, so it does not depend on the
// popup that opened the store.
void GamePopupHandler::ShowStore(int freeCoinsBelow) {
  Scene::ShowPopup(std::string(kStorePopup), {}, [freeCoinsBelow](const std::any&) {
    if (Hollyfen::Wallet::GetItemCount("coin") < freeCoinsBelow) Scene::ShowPopup(std::string(kFreeCoinsPopup));
  });
}

// After a false answer `onEnd` never runs, so the caller must restore its own state itself.
bool GamePopupHandler::PlayRewardVideo(std::string placement, std::function<void(bool watched)> onEnd) {
  if (!sdk::Reachability::IsReachable()) {
    LogRewardAds(placement, "Fail");
    return false;
  }
  Scene::Lock();
  LogRewardAds(placement, "Impression");
  engine::Ref<GamePopupHandler> self(this);
  RewardVideoAd::ShowVideo([self, placement = std::move(placement), onEnd = std::move(onEnd)](bool watched) {
    // Unlocking and logging come before the test of `self`, so the input is freed even when the
    // popup no longer exists.
    Scene::Unlock();
    LogRewardAds(placement, watched ? "Receive" : "Cancel");
    if (self && onEnd) onEnd(watched);
  });
  return true;
}

void GamePopupHandler::LogRewardAds(const std::string& placement, const std::string& state) {
  VantlogHelper::logEvent("RewardAds", {placement, state});
}
