/*
 * Turns the two buttons into closes carrying the player's choice.
 */
#include "screens/exit_popup.h"

ExitPopupHandler::ExitPopupHandler() {
  OnButton("OnClickOk", [this] { Close(EXIT_RESULT::QUIT); });
  OnButton("OnClickClose", [this] { Close(EXIT_RESULT::STAY); });
}
