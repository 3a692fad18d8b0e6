// The template "HavingFunCompletePopup": the thanks with "OK".
#include "engine/resources.h"
#include "screens/dialog_layout.h"
#include "screens/having_fun_complete_popup.h"
#include "screens/screens_templates.h"

// Registers a builder that adds the handler to the root, then lays out the dialog and hands its
// decoration to the handler. The button finds its action by string, so "OnClickClose" must match
// the name the handler's constructor registers.
void RegisterHavingFunCompletePopupTemplate() {
  engine::Resources::RegisterTemplate("HavingFunCompletePopup", [](engine::GameObject& root) {
    auto* handler = root.AddComponent<HavingFunCompletePopupHandler>();
    handler->xmasDeco = dialog_layout::Build(root, {.place = 3,
                                                    .titleKey = "thanks_title",
                                                    .messageKey = "thanks_text",
                                                    .buttons = {{"btn_ok", "ok", "OnClickClose"}}})
                            .xmasDeco;
  });
}
