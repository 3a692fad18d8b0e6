#pragma once
// "FailPopup": the player declined to continue. It offers a retry, from the seventh level on a retry
// with a bonus beam after a rewarded video (when one can play), or the way out. Its parameter is the
// failed level.

#include <any>
#include <string_view>

#include "engine/ref.h"
#include "engine/render/text_mesh.h"
#include "screens/game_popup_handler.h"

class FailPopupHandler : public GamePopupHandler {
 public:
  static constexpr std::string_view kName = "FailPopup";
  enum class FAILPOPUP_RESULT { ADDBEAM = 0, RETRY = 1, STOP = 2 };
  // The 0-based level number from which the video retry is offered.
  static constexpr int kVideoRetryFromLevel = 6;

  FailPopupHandler();

  // Authored.
  engine::Ref<engine::TextMesh> title;
  engine::Ref<engine::GameObject> btnRetry;
  engine::Ref<engine::GameObject> btnRetry2;

  void OnEnterPopup(const std::any& param) override;
  void OnLeavePopup() override;
  void OnClickRetry();
  void OnClickRetry2();
  void OnClickClose();
  void OnEscape();

 private:
  // Every close first checks that the popup is still open.
  void CloseIfOpen(FAILPOPUP_RESULT result);
};
