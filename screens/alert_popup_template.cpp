// The template "AlertPopup": a notice with "OK".
#include "engine/resources.h"
#include "screens/alert_popup.h"
#include "screens/dialog_layout.h"
#include "screens/screens_templates.h"

void RegisterAlertPopupTemplate() {
  // The button's "OnClickOk" has to match the name AlertPopupHandler registers, or a tap finds no
  // action.
  engine::Resources::RegisterTemplate("AlertPopup", [](engine::GameObject& root) {
    auto* handler = root.AddComponent<AlertPopupHandler>();
    dialog_layout::Parts parts = dialog_layout::Build(root, {.place = 1,
                                                             .titleKey = "alert_title",
                                                             .messageKey = "network_error",
                                                             .buttons = {{"btn_ok", "ok", "OnClickOk"}}});
    handler->xmasDeco = parts.xmasDeco;
    // OnEnterPopup writes its text through this reference and skips an empty one; without the link
    // the layout's own "network_error" text would stay.
    handler->message = parts.message;
  });
}
