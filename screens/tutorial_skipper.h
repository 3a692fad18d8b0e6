#pragma once
// For automated play (--autoplay, benchmarks, soak runs): a tutorial popup holds the launcher until the
// player closes it, so a player that never reads closes each one with the popup's own tap, as soon as
// the popup takes it. Nothing else on screen is touched.

#include "engine/component.h"

class TutorialSkipper : public engine::Component {
 public:
  void Update() override { Skip(); }

  // Closes the tutorial popup when it is the popup on top and has finished opening; false otherwise.
  static bool Skip();
};
