/*
 * Passes the tutorial's two aiming calls to the current PuzzleCtrl, or to hooks kept in one shared
 * optional while a test has them installed.
 */
#include "screens/tutorial_aim.h"

#include <optional>
#include <utility>

#include "engine/engine.h"
#include "puzzle/coordinate.h"
#include "puzzle/puzzle_ctrl.h"

namespace {

std::optional<TutorialAim::Hooks>& Replaced() {
  static std::optional<TutorialAim::Hooks> hooks;
  return hooks;
}

// Static initialisation registers the reset once; the comma expression only supplies a value to
// initialise with.
const bool resetHooked = (engine::Engine::AddResetHook([] { TutorialAim::ResetForTests(); }), true);

}  // namespace

void TutorialAim::DirectionActive(bool isActive) {
  (void)resetHooked;
  if (Replaced()) {
    // Installed hooks take over completely: an empty one swallows the call instead of reaching the
    // controller.
    if (Replaced()->directionActive) Replaced()->directionActive(isActive);
  } else if (PuzzleCtrl* pc = Coordinate::PC()) {
    pc->DirectionActive(isActive, nullptr);
  }
}

void TutorialAim::TutorialGuide(engine::Vector3 position) {
  if (Replaced()) {
    if (Replaced()->tutorialGuide) Replaced()->tutorialGuide(position);
  } else if (PuzzleCtrl* pc = Coordinate::PC()) {
    pc->TutorialGuide(position);
  }
}

void TutorialAim::InstallForTests(Hooks hooks) { Replaced() = std::move(hooks); }

void TutorialAim::ResetForTests() { Replaced().reset(); }
