#pragma once
// "RatePopup": asks for a store review. Opening it asks the platform's review flow for a review at
// once; agreeing launches that review (asking again first when the answer has not come or failed) and
// thanks the player with "HavingFunCompletePopup". Whenever no review can be had, or the launch fails,
// the store's page of the game opens instead. The launch runs on the framework's runner, so it ends
// even after the popup has gone.

#include <memory>
#include <optional>

#include "engine/ref.h"
#include "engine/routine.h"
#include "screens/dialog_popup_handler.h"
#include "sdk/review_flow.h"

class RatePopupHandler : public DialogPopupHandler {
 public:
  RatePopupHandler();
  void OnEnterPopup(const std::any& param) override;

  // Asks for a review flow and keeps the information it hands out; with `force`, a failed request
  // opens the store page.
  static engine::Routine InitReview(engine::Ref<RatePopupHandler> self, bool force);
  // Launches the review held (asking for one first when none is), then forgets it; a failure opens the
  // store page.
  static engine::Routine LaunchReview(engine::Ref<RatePopupHandler> self);
  // The store's page of this application.
  static void DirectlyOpen();

  const std::optional<sdk::ReviewInfo>& reviewInfo() const { return reviewInfo_; }

 private:
  std::unique_ptr<sdk::ReviewManager> reviewManager_;  // made on first use
  std::optional<sdk::ReviewInfo> reviewInfo_;
  engine::RoutineHandle requestRoutine_;
};
