#pragma once
// The older static sound front over the live SoundManager. It shares the two stored switches of
// HFSoundHelper ("Sound.enableSFX", "Sound.enableBGM"), but its setters write them every time.
// Without a live manager each call is a failed assertion and does nothing. Main thread only.

#include <string_view>

namespace Hollyfen {

class Sound {
 public:
  static bool EnableSFX();
  static void SetEnableSFX(bool on);
  static bool EnableBGM();
  // Off fades the music out first.
  static void SetEnableBGM(bool on);

  static void Play(std::string_view soundName, float volume = 1.0f, float pitch = 1.0f, bool loop = false);
  static void PlayBGM(std::string_view soundName, float volume = 1.0f, int channel = 0, bool loop = true,
                      bool useFade = true);
  static void StopBGM();
  static void StopByName(std::string_view soundName);
  static void Stop(std::string_view soundName);
  static bool IsPlaySound(std::string_view soundName);
  // The listener's overall volume.
  static void SetVolume(float vol);
  static void SetBGMVolume(float volume);

  static void ResetForTests();
};

}  // namespace Hollyfen
