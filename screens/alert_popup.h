#pragma once
// "AlertPopup": the generic notice shown when something the player asked for cannot be done, by default
// that the network cannot be reached. A text given as the parameter replaces the message.

#include "engine/ref.h"
#include "engine/render/text_mesh.h"
#include "screens/dialog_popup_handler.h"

class AlertPopupHandler : public DialogPopupHandler {
 public:
  engine::Ref<engine::TextMesh> message;

  AlertPopupHandler();
  void OnEnterPopup(const std::any& param) override;
};
