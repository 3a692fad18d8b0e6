/*
 * A selection effect goes to the installed hook, or is counted when there is none, so the count
 * stands still while a hook is set; an engine reset clears both.
 */
#include "sdk/haptics.h"

#include "engine/engine.h"

namespace sdk {
namespace {

struct State {
  Haptics::Hook hook;
  int count = 0;
};

State& S() {
  static State s;
  return s;
}

const bool resetHooked = (engine::Engine::AddResetHook([] { Haptics::Reset(); }), true);

}  // namespace

void Haptics::PlaySelectionPreset() {
  if (S().hook)
    S().hook();
  else
    ++S().count;
}

void Haptics::SetSelectionHook(Hook hook) { S().hook = std::move(hook); }

int Haptics::SelectionCount() { return S().count; }

void Haptics::Reset() { S() = State{}; }

}  // namespace sdk
