// The template "RatePopup": the request with "Rate now".
#include "engine/resources.h"
#include "screens/dialog_layout.h"
#include "screens/rate_popup.h"
#include "screens/screens_templates.h"

void RegisterRatePopupTemplate() {
  engine::Resources::RegisterTemplate("RatePopup", [](engine::GameObject& root) {
    // The handler comes first so that the decoration Build returns can be stored in it. The
    // button's "OnClickOk" has to match the name the handler's constructor gives to OnButton, or
    // the tap finds no action.
    auto* handler = root.AddComponent<RatePopupHandler>();
    handler->xmasDeco = dialog_layout::Build(root, {.place = 4,
                                                    .titleKey = "rate_title",
                                                    .messageKey = "rate_text",
                                                    .buttons = {{"btn_rate", "rate_ok", "OnClickOk"}}})
                            .xmasDeco;
  });
}
