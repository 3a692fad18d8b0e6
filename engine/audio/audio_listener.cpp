/*
 * Forwards the volume to Audio, so no listener keeps a value of its own.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio.h"

namespace engine {

float AudioListener::volume() { return Audio::masterVolume(); }

void AudioListener::SetVolume(float volume) { Audio::SetMasterVolume(volume); }

}  // namespace engine
