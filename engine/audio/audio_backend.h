#pragma once
// Where sound is made. Each audio source owns one voice; the backend mixes every voice at its volume
// times the master volume. The recording null backend is the default; the window front end installs a
// real one.

#include "engine/audio/audio_clip.h"

namespace engine {

class AudioBackend {
 public:
  using Voice = int;  // positive

  virtual ~AudioBackend() = default;
  virtual Voice CreateVoice() = 0;
  virtual void ReleaseVoice(Voice voice) = 0;
  // Plays from the start, replacing what the voice played.
  virtual void Play(Voice voice, const AudioClip& clip, bool loop, float volume, float pitch) = 0;
  virtual void Stop(Voice voice) = 0;
  // `volume` is already 0 for a muted source.
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual void SetPitch(Voice voice, float pitch) = 0;
  virtual void SetLoop(Voice voice, bool loop) = 0;
  // Whether the voice is still sounding (a clip that ran out is not).
  virtual bool IsPlaying(Voice voice) const = 0;
  virtual void SetMasterVolume(float volume) = 0;
};

}  // namespace engine
