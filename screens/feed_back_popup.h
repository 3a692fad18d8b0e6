#pragma once
// "FeedBackPopup": offers to send feedback by e-mail. The draft goes to the device's mail app; only
// when one took it does the popup close and thank the player, otherwise an alert says that nothing was
// sent and the offer stays open. No screen opens it; it is reachable by name.

#include "screens/dialog_popup_handler.h"
#include "sdk/mail_composer.h"

class FeedBackPopupHandler : public DialogPopupHandler {
 public:
  // Where feedback goes: a setting of the build.
  static constexpr const char* kFeedbackAddress = "feedback@gleamwhirl.example";

  FeedBackPopupHandler();
  // The game's version and the device, for the player to write under.
  static sdk::MailDraft Draft();
};
