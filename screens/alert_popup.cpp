/*
 * Closes the notice from either of its two buttons and, on entry, writes a std::string parameter
 * as the message, or the localised default when the parameter holds anything else.
 */
#include "screens/alert_popup.h"

#include <string>

#include "scene/locale.h"

namespace {
constexpr const char* kDefaultMessage = "network_error";
}

AlertPopupHandler::AlertPopupHandler() {
  OnButton("OnClickOk", [this] { Close(); });
  OnButton("OnClickClose", [this] { Close(); });
}

void AlertPopupHandler::OnEnterPopup(const std::any& param) {
  DialogPopupHandler::OnEnterPopup(param);
  const auto* text = std::any_cast<std::string>(&param);
  if (engine::TextMesh* label = message.get()) label->SetText(text ? *text : Locale::GetString(kDefaultMessage));
}
