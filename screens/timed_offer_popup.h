#pragma once
// The family of the timed-offer popups ("SpecialOfferPopup", "HolidayPackPopup", "WeekendSalePopup"):
// the player's coins, the offer's countdown and one buy button. A successful purchase flies five coins
// to the counter, counts it up and closes the popup with true; the close button and the back key close
// it with false. Each offer says which catalogue entry it sells, when a purchase is refused, where its
// countdown ends and what else a purchase changes.

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/date_time.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/render/text_mesh.h"
#include "engine/routine.h"
#include "scene/handler_roles.h"

class TimedOfferPopupHandler : public engine::Component, public IPopupWnd {
 public:
  engine::Ref<engine::TextMesh> coinCount;
  engine::Ref<engine::TextMesh> timerText;
  engine::Ref<engine::GameObject> topItemIcon;
  engine::Ref<engine::GameObject> xmasDeco;
  std::vector<engine::Ref<engine::GameObject>> coins;

  // Idle and open to a purchase: set on entry, cleared from the buy tap until the purchase fails or
  // the coin flight ends.
  bool isCloseable = false;

  const std::string& popupName() const { return popupName_; }
  const std::string& entryId() const { return entryId_; }

  void Awake() override;
  void DoDataExchange() override {}
  void OnEnterPopup(const std::any& param) override;
  void OnLeavePopup() override;
  void OnEscape();
  void OnClickItem();
  void OnClickClose();

 protected:
  TimedOfferPopupHandler(std::string popupName, std::string entryId);

  // A purchase is refused (the tap only clicks).
  virtual bool IsRefused() const = 0;
  // Where the countdown runs to; none runs no countdown.
  virtual std::optional<engine::DateTime> CountdownEnd() const = 0;
  virtual void OnEntered() {}
  // A purchase succeeded: before its analytics mark, and right after the coin flight has started.
  virtual void OnBought() {}
  virtual void OnFlightStarted() {}

 private:
  void OnPurchased(bool success);
  engine::Routine CoCoinAnimation();
  engine::Routine CoCoinText();

  std::string popupName_;
  std::string entryId_;
};
