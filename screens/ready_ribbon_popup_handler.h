#pragma once
// "ReadyRibbonPopup": the ribbon the play screens show once the board has slid in. It plays its sound
// and closes itself one second later with no result, after which the opener starts the level; a
// close the screen manager refuses then (another popup showing or closing, or one over it) is made as
// soon as it can be, so the level always starts. The back key does nothing while it shows.

#include <any>
#include <string_view>

#include "engine/routine.h"
#include "screens/game_popup_handler.h"

class ReadyRibbonPopupHandler : public GamePopupHandler {
 public:
  static constexpr std::string_view kName = "ReadyRibbonPopup";
  static constexpr float kShowSeconds = 1;

  ReadyRibbonPopupHandler();

  void OnEnterPopup(const std::any& param) override;
  void OnLeavePopup() override {}

 private:
  engine::Routine CoReadyRibbonPopupAnimation();
};
