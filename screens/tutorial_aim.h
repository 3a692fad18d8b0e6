#pragma once
// What the tutorial popup asks of the level controller of the current play screen: hide the aiming
// guide, and aim the shooter and its guide at a point given relative to the view camera while the
// tutorial's finger sweeps. The play screen that owns the controller installs the two calls; until one
// has, they do nothing (a play screen without a controller has no guide to move).

#include <functional>

#include "engine/math/vector3.h"

class TutorialAim {
 public:
  struct Hooks {
    std::function<void(bool isActive)> directionActive;
    std::function<void(engine::Vector3 position)> tutorialGuide;
  };

  static void Install(Hooks hooks);

  static void DirectionActive(bool isActive);
  static void TutorialGuide(engine::Vector3 position);

  // No hooks; Engine::Reset() runs it.
  static void ResetForTests();
};
