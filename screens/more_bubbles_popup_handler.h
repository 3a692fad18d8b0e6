#pragma once
// "MoreBubblesPopup": the play screen's add-move button sells extra moves for coins (the opener adds
// ten). It closes with true when they were bought, false when not. The player's coins stay current
// while it shows.

#include <any>
#include <string_view>

#include "screens/coin_count_label.h"
#include "screens/game_popup_handler.h"

class MoreBubblesPopupHandler : public GamePopupHandler {
 public:
  static constexpr std::string_view kName = "MoreBubblesPopup";

  MoreBubblesPopupHandler();

  int itemPrice;
  // Authored.
  CoinCountLabel coinCount;

  void OnEnterPopup(const std::any& param) override;
  void OnLeavePopup() override;
  void OnClickItem();
  void OnClickStore();
  void OnClickClose();
  void OnEscape();
};
