// The template "HavingFunPopup": the question with "Yes!" and "Not really".
#include "engine/resources.h"
#include "screens/dialog_layout.h"
#include "screens/having_fun_popup.h"
#include "screens/screens_templates.h"

// Registers a builder that adds the handler to the root, lays out the two-button dialog and keeps
// the resulting decoration in the handler. The buttons are tied to the handler by strings alone:
// "OnClickMail" and "OnClickReview" must stay equal to the names registered in its constructor.
void RegisterHavingFunPopupTemplate() {
  engine::Resources::RegisterTemplate("HavingFunPopup", [](engine::GameObject& root) {
    auto* handler = root.AddComponent<HavingFunPopupHandler>();
    handler->xmasDeco = dialog_layout::Build(root, {.place = 2,
                                                    .titleKey = "having_fun_title",
                                                    .messageKey = "having_fun_text",
                                                    .buttons = {{"btn_mail", "having_fun_mail", "OnClickMail"},
                                                                {"btn_review", "having_fun_review", "OnClickReview"}}})
                            .xmasDeco;
  });
}
