#include "scene/delay_transition.h"

// A duration of 0 waits nothing: the step goes on inside the same call.
engine::Routine DelayTransition::CoWait(float duration) {
  if (duration > 0) co_await engine::WaitForSeconds{duration};
}

engine::Routine DelayTransition::CoTransitionIn(float duration) { return CoWait(duration); }

engine::Routine DelayTransition::CoTransitionOut(float duration) { return CoWait(duration); }
