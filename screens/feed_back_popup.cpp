/*
 * Hands a feedback draft to the mail app and, once it is taken, swaps the offer for the thanks.
 */
#include "screens/feed_back_popup.h"

#include <string>

#include "engine/application.h"
#include "platform/share.h"
#include "scene/locale.h"
#include "scene/scene.h"
#include "sdk/device.h"

FeedBackPopupHandler::FeedBackPopupHandler() {
  OnButton("OnClickMail", [this] {
    // Checked before composing, so that no mail goes out from a popup that could not then close
    // and thank the player.
    if (!CanClose()) return;
    Hollyfen::Share::SendFeedback();
    if (!sdk::MailComposer::Compose(Draft())) {
      Scene::ShowPopup("AlertPopup", Locale::GetString("feedback_not_sent"));
      return;
    }
    // The thanks opens only after this popup has agreed to close.
    if (Close()) Scene::ShowPopup("HavingFunCompletePopup");
  });
  OnButton("OnClickClose", [this] { Close(); });
}

sdk::MailDraft FeedBackPopupHandler::Draft() {
  return {kFeedbackAddress, Locale::GetString("feedback_subject"),
          "\n\n--\nGleamwhirl " + engine::Application::version() + " (" + engine::Application::identifier() + ")\n" +
              sdk::Device::Model() + "\n"};
}
