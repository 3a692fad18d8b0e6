#pragma once
// "HavingFunPopup": asks whether the player enjoys the game; "yes" leads on to the rate popup, the
// other answers only close it (so the question may come again).

#include "screens/dialog_popup_handler.h"

class HavingFunPopupHandler : public DialogPopupHandler {
 public:
  HavingFunPopupHandler();
};
