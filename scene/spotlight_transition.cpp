/*
 * Starts the spotlight with Show or Hide, then waits out the same duration, as neither call is
 * awaited.
 */
#include "scene/spotlight_transition.h"

#include "scene/gui_scene_spotlight.h"

// `mode` is taken by value so the coroutine owns its copy while suspended.
engine::Routine SpotlightTransition::CoClose(float duration, std::string mode) {
  GUISceneSpotlight::Show(duration, mode);
  co_await engine::WaitForSeconds{duration};
}

// A short pause on the closed screen before the hole opens again.
engine::Routine SpotlightTransition::CoOpen(float duration, std::string mode) {
  co_await engine::WaitForSeconds{0.2f};
  GUISceneSpotlight::Hide(duration, mode);
  co_await engine::WaitForSeconds{duration};
}

engine::Routine SpotlightTransition::CoTransitionOut(float duration) { return CoClose(duration, name_); }

engine::Routine SpotlightTransition::CoTransitionIn(float duration) { return CoOpen(duration, name_); }
