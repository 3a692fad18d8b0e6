/*
 * Forwards static sound calls to the live SoundManager and keeps the two on/off switches in front
 * of it. Starting a sound needs both a manager and its switch on, while stopping and querying need
 * just the manager. The switches are read from PlayerPrefs on first use, then held in one shared
 * State until a reset.
 */
#include "platform/sound.h"

#include "engine/audio/audio_listener.h"
#include "engine/engine.h"
#include "engine/player_prefs.h"
#include "platform/debugger.h"
#include "platform/hf_sound_helper.h"
#include "platform/sound_manager.h"

namespace Hollyfen {
namespace {

struct State {
  bool loaded = false;
  bool enableSFX = true;
  bool enableBGM = true;
};

State& S() {
  static State s;
  return s;
}

// A key that was never stored reads as 1, so both switches start on; a stored value other than 1
// means off.
State& Loaded() {
  State& s = S();
  if (!s.loaded) {
    s.loaded = true;
    s.enableSFX = engine::PlayerPrefs::GetInt(HFSoundHelper::enableSFXKey, 1) == 1;
    s.enableBGM = engine::PlayerPrefs::GetInt(HFSoundHelper::enableBGMKey, 1) == 1;
  }
  return s;
}

// Runs during static initialization; the comma expression exists to give the call a value to
// initialize from.
const bool resetHooked = (engine::Engine::AddResetHook([] { Sound::ResetForTests(); }), true);

SoundManager* Manager(std::string_view operation) {
  SoundManager* manager = SoundManager::Live();
  // The message is built only when it is reported, not on every call.
  if (!manager)
    Debugger::Assert(false, "SoundManager : " + std::string(operation) + " - SoundManager Instance is null");
  return manager;
}

}  // namespace

bool Sound::EnableSFX() { return Loaded().enableSFX; }

// Only Play() looks at this switch, so effects already sounding run on to their end.
void Sound::SetEnableSFX(bool on) {
  Loaded().enableSFX = on;
  engine::PlayerPrefs::SetInt(HFSoundHelper::enableSFXKey, on ? 1 : 0);
  engine::PlayerPrefs::Save();
}

bool Sound::EnableBGM() { return Loaded().enableBGM; }

void Sound::SetEnableBGM(bool on) {
  Loaded().enableBGM = on;
  if (!on) StopBGM();
  engine::PlayerPrefs::SetInt(HFSoundHelper::enableBGMKey, on ? 1 : 0);
  engine::PlayerPrefs::Save();
}

void Sound::Play(std::string_view soundName, float volume, float pitch, bool loop) {
  // Fetched before the switch is tested, so a missing manager is reported even with effects turned
  // off.
  SoundManager* manager = Manager("Play");
  if (manager && Loaded().enableSFX) manager->Play(soundName, volume, pitch, loop);
}

void Sound::PlayBGM(std::string_view soundName, float volume, int channel, bool loop, bool useFade) {
  SoundManager* manager = Manager("PlayBGM");
  if (manager && Loaded().enableBGM) manager->PlayBGM(soundName, volume, channel, loop, useFade);
}

void Sound::StopBGM() {
  if (SoundManager* manager = Manager("StopBGM")) manager->StopBGM();
}

void Sound::StopByName(std::string_view soundName) {
  if (SoundManager* manager = Manager("StopByName")) manager->Stop(soundName);
}

void Sound::Stop(std::string_view soundName) {
  if (SoundManager* manager = Manager("Stop")) manager->Stop(soundName);
}

bool Sound::IsPlaySound(std::string_view soundName) {
  SoundManager* manager = Manager("IsPlaySound");
  return manager && manager->IsPlaySound(soundName);
}

void Sound::SetVolume(float vol) { engine::AudioListener::SetVolume(vol); }

void Sound::SetBGMVolume(float volume) {
  if (SoundManager* manager = Manager("SetBGMVolume")) manager->SetBGMVolume(volume);
}

// Clears loaded too, so the next access reads the stored switches again; PlayerPrefs itself is
// untouched.
void Sound::ResetForTests() { S() = State{}; }

}  // namespace Hollyfen
