#pragma once
// What the tutorial popup asks of the level controller of the current play screen (Coordinate::PC()):
// hide the aiming guide, and aim the shooter and its guide at a point given relative to the view
// camera while the tutorial's finger sweeps. Without a controller both do nothing. Tests put recording
// calls in the controller's place.

#include <functional>

#include "engine/math/vector3.h"

class TutorialAim {
 public:
  struct Hooks {
    std::function<void(bool isActive)> directionActive;
    std::function<void(engine::Vector3 position)> tutorialGuide;
  };

  static void DirectionActive(bool isActive);
  static void TutorialGuide(engine::Vector3 position);

  // Replaces the controller's calls until the next reset.
  static void InstallForTests(Hooks hooks);
  // Back to the controller; Engine::Reset() runs it.
  static void ResetForTests();
};
