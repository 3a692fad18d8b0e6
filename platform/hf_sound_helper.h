#pragma once
// The front every sound of the game goes through: effects by clip name and background music on numbered
// channels, behind the player's stored switches and volumes. It sets itself up on first use (reads the
// store, loads and initialises the sound settings, applies the volumes) and forwards to HFSound.
// A switch or volume is stored and flushed only when it changes. Main thread only.

#include <string_view>

namespace Hollyfen {

class HFSoundHelper {
 public:
  static constexpr std::string_view enableSFXKey = "Sound.enableSFX";
  static constexpr std::string_view enableBGMKey = "Sound.enableBGM";
  static constexpr std::string_view volumeMasterKey = "Sound.volumeMaster";
  static constexpr std::string_view volumeSFXKey = "Sound.volumeSFX";
  static constexpr std::string_view volumeBGMKey = "Sound.volumeBGM";
  // The clip that also gives the light haptic, whether or not effects are on.
  static constexpr std::string_view buttonClipName = "common_button";

  static bool EnableSFX();
  static void SetEnableSFX(bool on);
  static bool EnableBGM();
  // Turning music off fades every channel out; turning it on starts nothing by itself.
  static void SetEnableBGM(bool on);
  // Applied to the audio listener.
  static float VolumeMaster();
  static void SetVolumeMaster(float volume);
  // The volume every effect starts at.
  static float VolumeSFX();
  static void SetVolumeSFX(float volume);
  static float VolumeBGM();
  static void SetVolumeBGM(float volume);

  static void Play(std::string_view clipName, bool loop = false, float pitch = 1.0f);
  static void PlayBGM(std::string_view clipName, int channel = 0, bool loop = true, bool useFade = true);
  static void StopBGM(int channel = 0, bool useFade = true, float fadeTime = 0.5f);
  static void StopBGMAll(bool useFade = true);
  static void Stop(std::string_view clipName);
  static void StopAll();
  static bool IsPlaying(std::string_view clipName);
  static void SetMaxChannelForClip(std::string_view clipName, int maxChn);

  static void ResetForTests();
};

}  // namespace Hollyfen
