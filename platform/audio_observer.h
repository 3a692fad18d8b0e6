#pragma once
// Keeps the audio source on its object in step with three settings shared by every observer: a volume
// rate and the effects and music switches, announced through static events. An effects observer follows
// the effects switch, a music observer the music switch: on, the source plays at its own base volume
// times the rate; off, it is muted at volume 0.

#include "engine/audio/audio_source.h"
#include "engine/component.h"
#include "platform/callback_list.h"

namespace Hollyfen {

class AudioObserver : public engine::Component {
 public:
  static CallbackList<>& onChangeVolumeRate();
  static CallbackList<bool>& onChangeSFX();
  static CallbackList<bool>& onChangeBGM();
  static float volumeRate();
  static bool sfxOn();
  static bool bgmOn();

  // The rate only when it changes; each switch every time.
  static void SetVolume(float volumeRate);
  static void SetSFX(bool on);
  static void SetBGM(bool on);

  float _volume = 1;  // the source's own base volume
  bool sfx = true;    // false: a music observer

  void Awake() override;
  void OnDestroy() override;
  void OnMsgChangeVolumeRate();
  void OnMsgChangeSFX(bool on);
  void OnMsgChangeBGM(bool on);

  static void ResetForTests();

 private:
  int rateSubscription_ = 0;
  int sfxSubscription_ = 0;
  int bgmSubscription_ = 0;
};

// The observer of the source's object, added when there is none.
struct AudioSourceExtensionsForAudioObserver {
  static AudioObserver* RegisterAudioObserver(engine::AudioSource& source);
};

}  // namespace Hollyfen
