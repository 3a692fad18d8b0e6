#pragma once
// The sound settings object "HFSoundSettings": the game's clips by name, the voices that play them under
// the persistent object "+HFSound", per-clip voice caps, and background music on numbered channels that
// fades from one piece to the next. Voices and channel entries, once made, last for the run.
// Main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "engine/ref.h"

namespace Hollyfen {

class HFSound {
 public:
  static constexpr std::string_view settingsAssetName = "HFSoundSettings";
  static constexpr std::string_view soundParentName = "+HFSound";
  static constexpr std::string_view bgmFadeIdPrefix = "BGM_Fade_";
  static constexpr std::string_view pitchIdPrefix = "SetPitch_";
  static constexpr float fadeSeconds = 0.5f;
  static constexpr float fadeGapSeconds = 0.3f;

  // One registered clip and its voices, children of "+HFSound" named clip + "_" + index, each made at
  // volume 0. Which voice is free goes by the engine's playing state; whether the clip "is playing" goes
  // by volume (stopping a voice zeroes it first).
  class ClipInfo {
   public:
    ClipInfo(const HFSound& owner, std::shared_ptr<const engine::AudioClip> clip, int maxCnt);

    int maxCnt = 0;  // voice cap; 0 or less: none
    std::vector<engine::Ref<engine::AudioSource>> sources;
    std::shared_ptr<const engine::AudioClip> clip;

    const std::string& name() const { return clip->name(); }
    // Makes voices until the index exists; null for a negative index.
    engine::AudioSource* GetPlayer(int index);
    // The first idle voice; at the cap the play is dropped (false), without one a voice is added.
    bool Play(float volume, bool loop, float pitch);
    void Stop();
    bool IsPlaying() const;
    // A cap above 0 makes its voices at once, so a burst of the clip creates nothing.
    void SetMaxChannel(int max);
    engine::AudioSource* CreateAudioSource(std::string voiceName);
    void SetVolume(float volume);
    void SetPitch(float amount);
    void PlayClip(engine::AudioSource* voice, float volume, bool loop, float pitch);

   private:
    const HFSound* owner_;
  };

  // Authored.
  std::vector<std::shared_ptr<const engine::AudioClip>> audioClips;
  bool warnOnSkip = true;  // log an effect dropped at its cap

  std::map<std::string, std::unique_ptr<ClipInfo>, std::less<>> clipDic;
  std::vector<ClipInfo*> clipsForBGM;  // by music channel; null for a channel without a clip

  HFSound() = default;
  HFSound(const HFSound&) = delete;
  HFSound& operator=(const HFSound&) = delete;

  // The settings asset "HFSoundSettings", or an empty settings object when there is none.
  static HFSound* Instance();
  // The persistent parent of every voice, made when missing.
  static engine::GameObject* SoundParent();

  // Registers every listed clip under its name (the first of two with one name); once.
  void Initialize();
  void Play(std::string_view clipName, float volume, bool loop, float pitch);
  // Ignored while the device plays music of its own. Fading: the old piece fades out, a gap, the new
  // one starts, then fades in from where its voice stands and the old one stops; a change while a fade
  // runs ends that fade at once without its remaining steps.
  void PlayBGM(std::string_view clipName, float volume, int channel, bool loop, bool useFade);
  void StopBGM(int channel, bool useFade, float fadeTime);
  void StopBGMAll(bool useFade);
  void Stop(std::string_view clipName);
  void StopAll();
  bool IsPlaying(std::string_view clipName);
  bool IsPlayingBGM(int channel) const;
  void SetMaxChannelForClip(std::string_view clipName, int maxChn);
  void SetPitch(std::string_view clipName, float amount, bool useFade);
  // Every clip that no music channel holds.
  void SetVolumeSFX(float volume);
  // The first voice of every channel's clip.
  void SetVolumeBGM(float volume);
  // Channel 0's first voice; 0 when channel 0 holds no clip.
  float VolumeOfBGM() const;
  void SetVolumeOfBGM(float volume) { SetVolumeBGM(volume); }
  // The registered clip of that exact name; an unknown name is a failed assertion and none.
  ClipInfo* FindClipInfoByName(std::string_view clipName);

  static void ResetForTests();

 private:
  bool initialized_ = false;
};

}  // namespace Hollyfen
