#pragma once
// Volume fades on a voice. The tween holds the voice weakly: a voice that is gone reads 0 and
// ignores writes.

#include "engine/audio/audio_source.h"
#include "engine/ref.h"
#include "engine/tween/tween.h"

namespace engine {

inline Tween VolumeTween(AudioSource* voice, float end, float duration) {
  Ref<AudioSource> v(voice);
  return Tween::To([v] { return v ? v->volume() : 0.0f; },
                   [v](float x) {
                     if (v) v->SetVolume(x);
                   },
                   end, duration);
}

}  // namespace engine
