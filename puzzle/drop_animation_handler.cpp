/*
 * Replays the splash by switching it off and on, then times its return.
 */
#include "puzzle/drop_animation_handler.h"

void DropAnimationHandler::StartAnimation() {
  if (drop) {
    drop->SetActive(false);
    drop->SetActive(true);
  }
  StartRoutine(CoReturnAfter(kLifetime, "DropAnimationHandler"));
}
