/*
 * Keeps the player's switches and volumes in memory and stands between callers and HFSound. Apart
 * from ResetForTests, the public calls go through Ready(), which on first use reads the store and
 * sets the sound object up. Setters pass the cached field to a store function that reports whether
 * it changed, and act on the sound only then. Play and PlayBGM check their switch before
 * forwarding; stopping works whatever the switches say.
 */
#include "platform/hf_sound_helper.h"

#include "engine/audio/audio_listener.h"
#include "engine/engine.h"
#include "engine/player_prefs.h"
#include "platform/haptic_helper.h"
#include "platform/hf_sound.h"

namespace Hollyfen {
namespace {

struct State {
  bool ready = false;
  bool enableSFX = true;
  bool enableBGM = true;
  float volumeMaster = 1;
  float volumeSFX = 1;
  float volumeBGM = 1;
};

State& S() {
  static State s;
  return s;
}

const bool resetHooked = (engine::Engine::AddResetHook([] { HFSoundHelper::ResetForTests(); }), true);

// A switch is on only when exactly 1 is stored; a missing key counts as on.
bool ReadSwitch(std::string_view key) { return engine::PlayerPrefs::GetInt(key, 1) == 1; }

State& Ready() {
  State& s = S();
  if (!s.ready) {
    s.ready = true;
    s.enableSFX = ReadSwitch(HFSoundHelper::enableSFXKey);
    s.enableBGM = ReadSwitch(HFSoundHelper::enableBGMKey);
    s.volumeMaster = engine::PlayerPrefs::GetFloat(HFSoundHelper::volumeMasterKey, 1.0f);
    s.volumeSFX = engine::PlayerPrefs::GetFloat(HFSoundHelper::volumeSFXKey, 1.0f);
    s.volumeBGM = engine::PlayerPrefs::GetFloat(HFSoundHelper::volumeBGMKey, 1.0f);
    HFSound* sound = HFSound::Instance();
    // Comes before the volumes, since those walk the clips registered here. HFSound is called
    // directly, not through the helper's own methods.
    sound->Initialize();
    sound->SetVolumeSFX(s.volumeSFX);
    sound->SetVolumeBGM(s.volumeBGM);
    engine::AudioListener::SetVolume(s.volumeMaster);
  }
  return s;
}

bool StoreSwitch(bool& field, bool on, std::string_view key) {
  // The result lets the caller skip side effects for an unchanged value.
  if (field == on) return false;
  field = on;
  engine::PlayerPrefs::SetInt(key, on ? 1 : 0);
  engine::PlayerPrefs::Save();
  return true;
}

bool StoreVolume(float& field, float volume, std::string_view key) {
  // Compared exactly: setting 0.5 over 0.5 writes nothing, while a slightly different value is
  // written and flushed.
  if (field == volume) return false;
  field = volume;
  engine::PlayerPrefs::SetFloat(key, volume);
  engine::PlayerPrefs::Save();
  return true;
}

}  // namespace

bool HFSoundHelper::EnableSFX() { return Ready().enableSFX; }

void HFSoundHelper::SetEnableSFX(bool on) { StoreSwitch(Ready().enableSFX, on, enableSFXKey); }

bool HFSoundHelper::EnableBGM() { return Ready().enableBGM; }

void HFSoundHelper::SetEnableBGM(bool on) {
  // Ready() has loaded the stored switch before the comparison, so the fade-out runs only on a
  // real change from on to off.
  if (StoreSwitch(Ready().enableBGM, on, enableBGMKey) && !on) HFSound::Instance()->StopBGMAll(true);
}

float HFSoundHelper::VolumeMaster() { return Ready().volumeMaster; }

void HFSoundHelper::SetVolumeMaster(float volume) {
  if (StoreVolume(Ready().volumeMaster, volume, volumeMasterKey)) engine::AudioListener::SetVolume(volume);
}

float HFSoundHelper::VolumeSFX() { return Ready().volumeSFX; }

void HFSoundHelper::SetVolumeSFX(float volume) {
  // Later plays pass the stored value along themselves; this call is for voices that already
  // exist.
  if (StoreVolume(Ready().volumeSFX, volume, volumeSFXKey)) HFSound::Instance()->SetVolumeSFX(volume);
}

float HFSoundHelper::VolumeBGM() { return Ready().volumeBGM; }

void HFSoundHelper::SetVolumeBGM(float volume) {
  if (StoreVolume(Ready().volumeBGM, volume, volumeBGMKey)) HFSound::Instance()->SetVolumeBGM(volume);
}

void HFSoundHelper::Play(std::string_view clipName, bool loop, float pitch) {
  State& s = Ready();
  // With effects off the name is not even looked up, so an unknown clip raises no assertion.
  if (s.enableSFX) HFSound::Instance()->Play(clipName, s.volumeSFX, loop, pitch);
  if (clipName == buttonClipName) HapticHelper::PlayLightHaptic();
}

void HFSoundHelper::PlayBGM(std::string_view clipName, int channel, bool loop, bool useFade) {
  State& s = Ready();
  if (s.enableBGM) HFSound::Instance()->PlayBGM(clipName, s.volumeBGM, channel, loop, useFade);
}

void HFSoundHelper::StopBGM(int channel, bool useFade, float fadeTime) {
  // Sets up the clip table even when a stop is the first call of the run.
  Ready();
  HFSound::Instance()->StopBGM(channel, useFade, fadeTime);
}

void HFSoundHelper::StopBGMAll(bool useFade) {
  Ready();
  HFSound::Instance()->StopBGMAll(useFade);
}

void HFSoundHelper::Stop(std::string_view clipName) {
  Ready();
  HFSound::Instance()->Stop(clipName);
}

void HFSoundHelper::StopAll() {
  Ready();
  HFSound::Instance()->StopAll();
}

bool HFSoundHelper::IsPlaying(std::string_view clipName) {
  Ready();
  return HFSound::Instance()->IsPlaying(clipName);
}

void HFSoundHelper::SetMaxChannelForClip(std::string_view clipName, int maxChn) {
  Ready();
  HFSound::Instance()->SetMaxChannelForClip(clipName, maxChn);
}

// Stored values stay; the next call reads them again.
void HFSoundHelper::ResetForTests() { S() = State{}; }

}  // namespace Hollyfen
