/*
 * Keeps one process-wide state, built on first use: the installed backend, the master volume and a
 * generation number. Sources compare that number with their own to learn that their voice belongs
 * to an earlier backend, so each replacement of the backend must bump it.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/engine.h"

namespace engine {
namespace {

struct AudioState {
  std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
  int generation = 1;
  float master = 1;
};

AudioState& State() {
  static AudioState state;
  return state;
}

}  // namespace

void Audio::EnsureResetHook() {
  // The static initialiser runs once, so repeated calls add one hook.
  static const bool registered = [] {
    Engine::AddResetHook([] { Audio::Reset(); });
    return true;
  }();
  static_cast<void>(registered);
}

AudioBackend& Audio::Backend() {
  EnsureResetHook();
  return *State().backend;
}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
  EnsureResetHook();
  AudioState& s = State();
  s.backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
  ++s.generation;
  // A new backend knows nothing of the volume set earlier, so it is told here.
  s.backend->SetMasterVolume(s.master);
}

NullAudioBackend* Audio::Recorder() { return dynamic_cast<NullAudioBackend*>(&Backend()); }

int Audio::generation() { return State().generation; }

float Audio::masterVolume() { return State().master; }

void Audio::SetMasterVolume(float volume) {
  float v = std::clamp(volume, 0.0f, 1.0f);
  State().master = v;
  Backend().SetMasterVolume(v);
}

void Audio::Reset() {
  AudioState& s = State();
  // The fresh backend is not told the volume, as its own starts at 1 too.
  s.backend = std::make_unique<NullAudioBackend>();
  ++s.generation;
  s.master = 1;
  AudioClip::ClearRegistry();
}

}  // namespace engine
