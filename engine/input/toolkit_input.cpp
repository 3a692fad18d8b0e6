/*
 * Owns the toolkit's per-frame input event and hooks it into the engine's input phase the first
 * time a caller asks for it.
 */
#include "engine/input/toolkit_input.h"

#include "engine/engine.h"
#include "engine/input/input.h"

namespace engine {
namespace {

struct ToolkitInputState {
  MulticastEvent<> onInputUpdate;
  bool hooked = false;
};

ToolkitInputState& S() {
  static ToolkitInputState state;
  return state;
}

const bool registered = (Engine::AddResetHook([] { ToolkitInput::Reset(); }), true);

}  // namespace

MulticastEvent<>& ToolkitInput::OnInputUpdate() {
  (void)registered;
  ToolkitInputState& s = S();
  // Without the flag each call would add another phase hook and handlers would run several times a
  // frame.
  if (!s.hooked) {
    s.hooked = true;
    Input::EnsureHooked();  // the input state first, then the event that reads it
    Engine::Get().AddPhaseHook(FramePhase::Input, [] { S().onInputUpdate.Invoke(); });
  }
  return s.onInputUpdate;
}

void ToolkitInput::Reset() {
  S().onInputUpdate.Clear();
  S().hooked = false;
}

}  // namespace engine
