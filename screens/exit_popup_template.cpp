// The template "ExitPopup": the question with "Quit" and "Stay".
#include "engine/resources.h"
#include "screens/dialog_layout.h"
#include "screens/exit_popup.h"
#include "screens/screens_templates.h"

// Opening the popup by this name depends on the registration having run first.
void RegisterExitPopupTemplate() {
  engine::Resources::RegisterTemplate("ExitPopup", [](engine::GameObject& root) {
    auto* handler = root.AddComponent<ExitPopupHandler>();
    // With no corner button, "Stay" is the one that sends "OnClickClose", so it closes with STAY
    // just as the back key does. Quit stands left at x = -2.5, Stay right at 2.5.
    handler->xmasDeco = dialog_layout::Build(root, {.place = 0,
                                                    .titleKey = "exit_title",
                                                    .messageKey = "exit_text",
                                                    .buttons = {{"btn_quit", "exit_quit", "OnClickOk"},
                                                                {"btn_stay", "exit_stay", "OnClickClose"}},
                                                    .closeButton = false})
                            .xmasDeco;
  });
}
