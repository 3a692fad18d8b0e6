/*
 * Runs the effect's OnPlay hook at once, then starts the routine that waits out its lifetime.
 */
#include "puzzle/timed_effect_handler.h"

void TimedEffectHandler::Play() {
  OnPlay();
  StartRoutine(CoReturnAfter(lifetime_, className_));
}
