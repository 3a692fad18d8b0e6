/*
 * Entry plays the sound and starts a routine that waits kShowSeconds and then closes through
 * CloseWhenAllowed, with no result.
 */
#include "screens/ready_ribbon_popup_handler.h"

#include <string>

ReadyRibbonPopupHandler::ReadyRibbonPopupHandler() : GamePopupHandler(std::string(kName)) {}

void ReadyRibbonPopupHandler::OnEnterPopup(const std::any&) {
  PlaySound("play_ready");
  StartRoutine(CoReadyRibbonPopupAnimation());
}

engine::Routine ReadyRibbonPopupHandler::CoReadyRibbonPopupAnimation() {
  co_await engine::WaitForSeconds{kShowSeconds};
  CloseWhenAllowed();
}
