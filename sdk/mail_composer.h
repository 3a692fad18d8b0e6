#pragma once
// The device's e-mail composer: a draft is handed to the mail app, which lets the player send it. The
// answer says whether a mail app took the draft. This build has none: unless a front end installs one,
// the stand-in keeps the draft and answers false, so nothing is reported as sent that was not handed on.

#include <functional>
#include <string>
#include <vector>

namespace sdk {

struct MailDraft {
  std::string to;
  std::string subject;
  std::string body;
};

class MailComposer {
 public:
  // True when the mail app took the draft.
  using ComposeHook = std::function<bool(const MailDraft& draft)>;

  static bool Compose(const MailDraft& draft);
  static void SetComposeHook(ComposeHook hook);
  // The drafts the stand-in refused.
  static std::vector<MailDraft> RefusedDrafts();
  // Back to the stand-in.
  static void Reset();
};

}  // namespace sdk
