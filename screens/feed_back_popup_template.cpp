// The template "FeedBackPopup": the offer with "Write e-mail".
#include "engine/resources.h"
#include "screens/dialog_layout.h"
#include "screens/feed_back_popup.h"
#include "screens/screens_templates.h"

// The layout hands back the parts it built, and only the decoration is kept in the handler. The
// mail button is tied to its action by the string "OnClickMail" alone, so a renamed message must
// be changed here too.
void RegisterFeedBackPopupTemplate() {
  engine::Resources::RegisterTemplate("FeedBackPopup", [](engine::GameObject& root) {
    auto* handler = root.AddComponent<FeedBackPopupHandler>();
    handler->xmasDeco = dialog_layout::Build(root, {.place = 5,
                                                    .titleKey = "feedback_title",
                                                    .messageKey = "feedback_text",
                                                    .buttons = {{"btn_mail", "feedback_mail", "OnClickMail"}}})
                            .xmasDeco;
  });
}
