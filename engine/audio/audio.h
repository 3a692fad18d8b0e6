#pragma once
// The audio service front: the backend every source plays through and the master volume. Starts with the
// recording null backend; Engine::Reset() puts a fresh one back, forgets the clips and sets the master
// volume to 1.

#include <memory>

#include "engine/audio/audio_backend.h"

namespace engine {

class NullAudioBackend;

class Audio {
 public:
  static AudioBackend& Backend();
  // Sources made before keep working: they take a fresh voice from the new backend on their next call.
  static void SetBackend(std::unique_ptr<AudioBackend> backend);
  // The recording backend when it is the one installed, else null.
  static NullAudioBackend* Recorder();
  // Bumped by every backend change.
  static int generation();

  static float masterVolume();
  static void SetMasterVolume(float volume);

  static void Reset();
  static void EnsureResetHook();
};

}  // namespace engine
