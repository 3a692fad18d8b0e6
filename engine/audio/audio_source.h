#pragma once
// A voice on a scene object: plays one clip at its volume and pitch, looped or once. Whether it is playing
// is what the backend says, so a clip that ran out reads as stopped. Disabling the component or its object
// stops it; a missing clip is a warning.

#include <memory>
#include <string_view>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/component.h"

namespace engine {

class AudioSource : public Component {
 public:
  const AudioClip* clip() const { return clip_.get(); }
  void SetClip(std::shared_ptr<const AudioClip> clip);
  // Looks the clip up by name; an unknown name warns and leaves no clip.
  void SetClip(std::string_view name);

  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  float volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to 0..1
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);
  bool mute() const { return mute_; }
  void SetMute(bool mute);
  // Plays as the component becomes enabled (on its object's activation too).
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool on) { playOnAwake_ = on; }

  void Play();
  void Stop();
  bool isPlaying() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  AudioBackend::Voice Voice();
  float EffectiveVolume() const { return mute_ ? 0.0f : volume_; }
  bool HasVoice() const;

  std::shared_ptr<const AudioClip> clip_;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = false;
  float volume_ = 1;
  float pitch_ = 1;
  AudioBackend::Voice voice_ = 0;
  int generation_ = 0;  // of the backend the voice belongs to
};

}  // namespace engine
