/*
 * A transition whose in and out halves both wait one frame and ignore their float argument;
 * SetCond stores the zone and direction beforehand.
 */
#include "scene/interstitial_transition.h"

void InterstitialTransition::SetCond(std::string zoneName, bool enter) {
  sceneName = std::move(zoneName);
  isEnter = enter;
  needLock = false;
}

engine::Routine InterstitialTransition::CoOneFrame() { co_await engine::NextFrame{}; }

engine::Routine InterstitialTransition::CoTransitionIn(float) { return CoOneFrame(); }

engine::Routine InterstitialTransition::CoTransitionOut(float) { return CoOneFrame(); }
