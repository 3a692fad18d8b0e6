/*
 * Each fade starts the shared fader's tween and then waits the same number of seconds itself,
 * because the fader call gives back nothing to wait on.
 */
#include "scene/fade_transition.h"

#include "scene/gui_scene_fader.h"

engine::Routine FadeTransition::CoFadeOut(float duration) {
  GUISceneFader::FadeOut(duration, 1);
  co_await engine::WaitForSeconds{duration};
}

engine::Routine FadeTransition::CoFadeIn(float duration) {
  GUISceneFader::FadeIn(duration);
  co_await engine::WaitForSeconds{duration};
}

engine::Routine FadeTransition::CoTransitionIn(float duration) { return CoFadeIn(duration); }

engine::Routine FadeTransition::CoTransitionOut(float duration) { return CoFadeOut(duration); }
