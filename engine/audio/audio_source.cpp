/*
 * Settings are stored here and passed on only while the source holds a voice of the current
 * backend. The voice is taken on the first play, which sends all the settings at once. A change of
 * backend makes the voice stale, and the next play takes another. Enabling may start the clip,
 * disabling stops it and destruction returns the voice.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <string>

#include "engine/audio/audio.h"
#include "engine/game_object.h"
#include "engine/log.h"

namespace engine {

// Audio's generation starts at 1 and this one at 0. A voice number from an earlier backend could
// name another source's voice in the new one, so it must not be used there.
bool AudioSource::HasVoice() const { return voice_ > 0 && generation_ == Audio::generation(); }

AudioBackend::Voice AudioSource::Voice() {
  if (!HasVoice()) {
    voice_ = Audio::Backend().CreateVoice();
    generation_ = Audio::generation();
  }
  return voice_;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }

void AudioSource::SetClip(std::string_view name) {
  clip_ = AudioClip::Find(name);
  if (!clip_) Log::Warning("AudioSource: no audio clip named \"" + std::string(name) + "\"");
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (HasVoice()) Audio::Backend().SetLoop(voice_, loop);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (HasVoice()) Audio::Backend().SetVolume(voice_, EffectiveVolume());
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = pitch;
  if (HasVoice()) Audio::Backend().SetPitch(voice_, pitch);
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  if (HasVoice()) Audio::Backend().SetVolume(voice_, EffectiveVolume());
}

void AudioSource::Play() {
  if (!clip_) {
    Log::Warning("AudioSource.Play: no clip on \"" + gameObject()->name() + "\"");
    return;
  }
  if (!isActiveAndEnabled()) {
    Log::Warning("AudioSource.Play: \"" + gameObject()->name() + "\" is disabled; not played");
    return;
  }
  Audio::Backend().Play(Voice(), *clip_, loop_, EffectiveVolume(), pitch_);
}

void AudioSource::Stop() {
  if (HasVoice()) Audio::Backend().Stop(voice_);
}

bool AudioSource::isPlaying() const { return HasVoice() && Audio::Backend().IsPlaying(voice_); }

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
  // Asking first spares the backend a stop for a voice that has already ended.
  if (HasVoice() && Audio::Backend().IsPlaying(voice_)) Audio::Backend().Stop(voice_);
}

void AudioSource::OnDestroy() {
  if (HasVoice()) Audio::Backend().ReleaseVoice(voice_);
  voice_ = 0;
}

}  // namespace engine
