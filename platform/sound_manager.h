#pragma once
// The older per-scene sound player: authored clips by name, a fixed number of music channels (the first
// voices) and effect voices found by search, all under the root object "+SoundManager". One per type
// (a singleton component); the static front Sound reaches the live one.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "platform/singleton_component.h"

namespace Hollyfen {

class SoundManager : public SingletonComponent<SoundManager> {
 public:
  static constexpr std::string_view soundsObjectName = "+SoundManager";
  static constexpr std::string_view playerObjectName = "SoundPlayer";
  static constexpr std::string_view bgmFadeIdPrefix = "BGM_Fade";

  // Authored.
  std::vector<std::shared_ptr<const engine::AudioClip>> clips;
  int BGMChannelCount = 1;

  std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> audioClips;
  // Voices 0 .. BGMChannelCount - 1 are the music channels; the rest serve effects.
  std::vector<engine::Ref<engine::AudioSource>> soundPlayers;
  engine::Ref<engine::GameObject> sounds;
  std::vector<int> bgmChannels;

  // The manager that woke and registered, without making a temporary one; null when there is none.
  static SoundManager* Live();

  // Makes "+SoundManager", registers the clips and the music channels.
  void Init() override;

  // No voice cap: a busy effect takes one more voice.
  void Play(std::string_view soundName, float volume, float pitch, bool loop);
  // Ignored while the device plays music of its own; the clip the channel already plays goes on.
  void PlayBGM(std::string_view soundName, float volume, int channel, bool loop, bool useFade);
  // Fades every playing music channel out over 0.5 s.
  void StopBGM();
  void Stop(std::string_view soundName);
  bool IsPlaySound(std::string_view soundName) const;
  void SetBGMVolume(float volume);
  bool IsExistSound(std::string_view soundName) const;
  engine::AudioSource* CreateAudioSource();
  // The first idle effect voice, or a new one.
  engine::AudioSource* GetSoundPlayer();

 private:
  bool channelsMade_ = false;
};

}  // namespace Hollyfen
