/*
 * Applies the shared volume rate and the effects and music switches to individual audio sources.
 * The static setters store the new value in one process-wide State and then raise the matching
 * callback list. Observers subscribe in Awake, and each handler ends in OnMsgChangeVolumeRate,
 * which recomputes the source's level from that State.
 */
#include "platform/audio_observer.h"

#include "engine/engine.h"
#include "engine/game_object.h"

namespace Hollyfen {
namespace {

struct State {
  CallbackList<> onChangeVolumeRate;
  CallbackList<bool> onChangeSFX;
  CallbackList<bool> onChangeBGM;
  float volumeRate = 1;
  bool sfx = true;
  bool bgm = true;
};

State& S() {
  static State s;
  return s;
}

const bool resetHooked = (engine::Engine::AddResetHook([] { AudioObserver::ResetForTests(); }), true);

}  // namespace

CallbackList<>& AudioObserver::onChangeVolumeRate() { return S().onChangeVolumeRate; }
CallbackList<bool>& AudioObserver::onChangeSFX() { return S().onChangeSFX; }
CallbackList<bool>& AudioObserver::onChangeBGM() { return S().onChangeBGM; }
float AudioObserver::volumeRate() { return S().volumeRate; }
bool AudioObserver::sfxOn() { return S().sfx; }
bool AudioObserver::bgmOn() { return S().bgm; }

void AudioObserver::SetVolume(float rate) {
  // An exact comparison, so setting the rate it already has raises nothing.
  if (S().volumeRate == rate) return;
  // Stored before raising: the event carries no value, and the handlers read the rate from the
  // State.
  S().volumeRate = rate;
  S().onChangeVolumeRate.Invoke();
}

void AudioObserver::SetSFX(bool on) {
  S().sfx = on;
  S().onChangeSFX.Invoke(on);
}

void AudioObserver::SetBGM(bool on) {
  S().bgm = on;
  S().onChangeBGM.Invoke(on);
}

void AudioObserver::Awake() {
  rateSubscription_ = S().onChangeVolumeRate.Add([this] { OnMsgChangeVolumeRate(); });
  sfxSubscription_ = S().onChangeSFX.Add([this](bool on) { OnMsgChangeSFX(on); });
  bgmSubscription_ = S().onChangeBGM.Add([this](bool on) { OnMsgChangeBGM(on); });
  // The base volume must be read before the first update below, which overwrites the source's
  // volume.
  if (auto* source = GetComponent<engine::AudioSource>()) _volume = source->volume();
  OnMsgChangeVolumeRate();
}

void AudioObserver::OnDestroy() {
  // The subscribed lambdas hold a raw this, so they must leave the lists before the component is
  // gone.
  S().onChangeVolumeRate.Remove(rateSubscription_);
  S().onChangeSFX.Remove(sfxSubscription_);
  S().onChangeBGM.Remove(bgmSubscription_);
}

void AudioObserver::OnMsgChangeVolumeRate() {
  auto* source = GetComponent<engine::AudioSource>();
  if (!source) return;
  if (sfx ? S().sfx : S().bgm) {
    // Computed from the base volume, not the current level, so repeated changes do not compound:
    // base 0.8 at rate 0.5 gives 0.4, and unmuting restores it.
    source->SetVolume(_volume * S().volumeRate);
    source->SetMute(false);
  } else {
    source->SetVolume(0);
    source->SetMute(true);
  }
}

void AudioObserver::OnMsgChangeSFX(bool on) {
  S().sfx = on;
  OnMsgChangeVolumeRate();
}

void AudioObserver::OnMsgChangeBGM(bool on) {
  S().bgm = on;
  OnMsgChangeVolumeRate();
}

void AudioObserver::ResetForTests() { S() = State{}; }

AudioObserver* AudioSourceExtensionsForAudioObserver::RegisterAudioObserver(engine::AudioSource& source) {
  // An added observer keeps the default sfx = true and so follows the effects switch.
  return source.gameObject()->GetOrAddComponent<AudioObserver>();
}

}  // namespace Hollyfen
