#pragma once
// The base of the game's popup handlers: the Christmas decoration shown when the popup first wakes in
// the Christmas window, closing by the popup's own name (also as soon as the screen manager takes a
// close, for closes that must not be lost), the button sound, the store follow-up of the coin offers
// and the rewarded-video offer with its "RewardAds" events.

#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "scene/handler_roles.h"

class GamePopupHandler : public engine::Component, public IPopupWnd {
 public:
  static constexpr std::string_view kStorePopup = "StorePopup";
  static constexpr std::string_view kFreeCoinsPopup = "FreeCoinsPopup";
  static constexpr std::string_view kAlertPopup = "AlertPopup";
  // Below this many coins after the store, the free-coins offer follows.
  static constexpr int kFreeCoinsThreshold = 200;

  // Authored.
  engine::Ref<engine::GameObject> xmasDeco;

  void Awake() override;
  void DoDataExchange() override {}
  // After the show animation.
  virtual void OnDidEnterPopup() {}

  const std::string& popupName() const { return popupName_; }

  // Opens the store at once (over any popup); when it closes with fewer coins than `freeCoinsBelow`
  // in the wallet, the free-coins popup follows.
  static void ShowStore(int freeCoinsBelow);

 protected:
  explicit GamePopupHandler(std::string popupName);

  // Closes this popup with the result; false when the screen manager refuses (a popup is showing or
  // closing, or another one is on top).
  bool Close(std::any result = {});
  // Closes now if the manager takes it, else as soon as it can: once no popup shows or closes and this
  // one is on top. For closes that carry something earned.
  void CloseWhenAllowed(std::any result = {});
  // A purchase: the popup closes with the result, and only a close the manager takes spends the coins
  // (the wallet is saved at once). False, with nothing spent, when the close is refused.
  bool CloseAndSpend(std::any result, int coins);
  // Registers "OnEscape" for handlers that answer the back key.
  void AnswerBackKey(std::function<void()> onEscape);

  static void PlaySound(std::string_view clip);
  static void PlayButtonSound();

  // Offers a rewarded video for `placement`. Without network: logs "Fail" and answers false. Otherwise
  // the input is locked, "Impression" logged and the video played; when it ends the input is unlocked,
  // "Receive" or "Cancel" logged, and `onEnd(watched)` runs while this popup still exists.
  bool PlayRewardVideo(std::string placement, std::function<void(bool watched)> onEnd);
  static void LogRewardAds(const std::string& placement, const std::string& state);

 private:
  engine::Routine CoCloseWhenAllowed(std::any result);
  bool CanCloseNow() const;

  std::string popupName_;
};
