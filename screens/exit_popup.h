#pragma once
// "ExitPopup": asks whether to quit the game. Its opener (the level map's back key) quits on QUIT.

#include "screens/dialog_popup_handler.h"

class ExitPopupHandler : public DialogPopupHandler {
 public:
  enum class EXIT_RESULT { STAY = 0, QUIT = 1 };

  ExitPopupHandler();
  void OnEscape() override { Close(EXIT_RESULT::STAY); }
};
