/*
 * Passes a mail draft to the installed hook and returns its answer; with no hook, the draft is
 * stored and the answer is false.
 */
#include "sdk/mail_composer.h"

#include "engine/engine.h"

namespace sdk {
namespace {

struct State {
  MailComposer::ComposeHook hook;
  std::vector<MailDraft> refused;
};

State& S() {
  static State s;
  return s;
}

const bool resetHooked = (engine::Engine::AddResetHook([] { MailComposer::Reset(); }), true);

}  // namespace

bool MailComposer::Compose(const MailDraft& draft) {
  (void)resetHooked;
  // Calls a copy, so a hook that replaces itself while running does not destroy the function being
  // run.
  if (MailComposer::ComposeHook hook = S().hook) return hook(draft);
  S().refused.push_back(draft);
  return false;
}

void MailComposer::SetComposeHook(ComposeHook hook) { S().hook = std::move(hook); }
std::vector<MailDraft> MailComposer::RefusedDrafts() { return S().refused; }

void MailComposer::Reset() {
  S().hook = nullptr;
  S().refused.clear();
}

}  // namespace sdk
