#include "screens/tutorial_aim.h"

#include <utility>

#include "engine/engine.h"

namespace {

TutorialAim::Hooks& H() {
  static TutorialAim::Hooks hooks;
  return hooks;
}

const bool resetHooked = (engine::Engine::AddResetHook([] { TutorialAim::ResetForTests(); }), true);

}  // namespace

void TutorialAim::Install(Hooks hooks) {
  (void)resetHooked;
  H() = std::move(hooks);
}

void TutorialAim::DirectionActive(bool isActive) {
  if (H().directionActive) H().directionActive(isActive);
}

void TutorialAim::TutorialGuide(engine::Vector3 position) {
  if (H().tutorialGuide) H().tutorialGuide(position);
}

void TutorialAim::ResetForTests() { H() = Hooks{}; }
