#pragma once
// "HavingFunCompletePopup": thanks the player; opening it marks the review request answered for good
// (the player record's isOpendReview, saved), so the having-fun question is not asked again.

#include "screens/dialog_popup_handler.h"

class HavingFunCompletePopupHandler : public DialogPopupHandler {
 public:
  HavingFunCompletePopupHandler();
  void OnEnterPopup(const std::any& param) override;
};
