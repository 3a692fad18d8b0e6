/*
 * Plays named clips on a growing list of voices, whose index doubles as the music channel number.
 * Init() has to run first: it makes the root object, maps clip names to clips and creates the
 * music voices before an effect can add one. Effects start directly, while music changes run as
 * tween sequences with one id per channel, shared by PlayBGM() and StopBGM().
 */
#include "platform/sound_manager.h"

#include <algorithm>

#include "engine/audio/audio_source_tween.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"
#include "platform/debugger.h"
#include "platform/native_interface.h"

namespace Hollyfen {
namespace {

engine::Ref<SoundManager>& LiveRef() {
  static engine::Ref<SoundManager> live;
  return live;
}

// Also called from a fade's callback, by which time the voice may be gone; hence the null check.
void StartWith(engine::AudioSource* voice, std::shared_ptr<const engine::AudioClip> clip, bool loop) {
  if (!voice) return;
  voice->SetClip(std::move(clip));
  voice->SetLoop(loop);
  voice->Play();
}

bool Holds(const engine::AudioSource& voice, std::string_view soundName) {
  return voice.clip() && voice.clip()->name() == soundName;
}

}  // namespace

SoundManager* SoundManager::Live() { return LiveRef().get(); }

void SoundManager::Init() {
  LiveRef() = this;
  sounds = engine::GameObject::Create(std::string(soundsObjectName));
  // Returning here leaves channelsMade_ false and the channel list empty, so SetBGMVolume()
  // asserts and StopBGM() has nothing to visit.
  if (clips.empty()) {
    Debugger::LogWarning("SoundManager : no audio clips; nothing will play");
    return;
  }
  // emplace keeps the first clip when two share a name; null entries are skipped.
  for (const auto& clip : clips)
    if (clip) audioClips.emplace(clip->name(), clip);
  channelsMade_ = true;
  // The voice list is still empty here, which is what makes channel n land at index n.
  for (int channel = 0; channel < BGMChannelCount; ++channel) {
    CreateAudioSource();
    bgmChannels.push_back(channel);
  }
}

engine::AudioSource* SoundManager::CreateAudioSource() {
  engine::GameObject* parent = sounds.get();
  Debugger::Assert(parent != nullptr, "SoundManager : CreateAudioSource - SoundPlayer Gameobject parent is null");
  engine::GameObject* go = engine::GameObject::Create(std::string(playerObjectName), parent);
  auto* voice = go->AddComponent<engine::AudioSource>();
  soundPlayers.emplace_back(voice);
  return voice;
}

// Effects search from the third voice on, as they always have; with more than two music channels the
// search starts past them, so an effect never takes a music voice.
engine::AudioSource* SoundManager::GetSoundPlayer() {
  // With one music channel the search starts at 2, with three at 3. Slots of destroyed voices are
  // skipped, not removed, so the indexes of the others hold.
  const size_t first = static_cast<size_t>(std::max(2, BGMChannelCount));
  for (size_t i = first; i < soundPlayers.size(); ++i)
    if (soundPlayers[i] && !soundPlayers[i]->isPlaying()) return soundPlayers[i].get();
  return CreateAudioSource();
}

bool SoundManager::IsExistSound(std::string_view soundName) const { return audioClips.contains(soundName); }

void SoundManager::Play(std::string_view soundName, float volume, float pitch, bool loop) {
  auto it = audioClips.find(soundName);
  if (it == audioClips.end()) {
    Debugger::LogWarning("Can't found audio clip - " + std::string(soundName));
    return;
  }
  engine::AudioSource* voice = GetSoundPlayer();
  voice->SetClip(it->second);
  voice->SetLoop(loop);
  voice->SetVolume(volume);
  voice->SetPitch(pitch);
  voice->Play();
}

void SoundManager::PlayBGM(std::string_view soundName, float volume, int channel, bool loop, bool useFade) {
  Debugger::Log("SoundManager.PlayBGM : " + std::string(soundName) + " ch:" + std::to_string(channel));
  // Comes before the lookup, so an unknown name is not reported while the device's own music
  // plays.
  if (NativeInterface::IsMusicPlaying()) return;
  auto it = audioClips.find(soundName);
  if (it == audioClips.end()) {
    Debugger::LogWarning("Can't found audio clip - " + std::string(soundName));
    return;
  }
  std::shared_ptr<const engine::AudioClip> clip = it->second;
  // Channel 0 gives "BGM_Fade0". Completing that id first keeps an earlier fade from driving the
  // same volume as the new one.
  const std::string id = std::string(bgmFadeIdPrefix) + std::to_string(channel);
  engine::TweenManager::CompleteById(id);

  if (channel < 0 || channel >= static_cast<int>(soundPlayers.size())) return;
  engine::AudioSource* voice = soundPlayers[channel].get();
  if (!Debugger::Assert(voice != nullptr, "SoundManager : PlayBGM - bgm is null")) return;
  // A channel beyond the authored count is accepted if a voice has that index; listing it lets
  // StopBGM() and SetBGMVolume() reach it as well.
  if (std::find(bgmChannels.begin(), bgmChannels.end(), channel) == bgmChannels.end()) bgmChannels.push_back(channel);

  if (voice->isPlaying()) {
    // Compares the clip object, not its name. The new volume and loop values are ignored: a piece
    // at 0.8 asked for again at 0.3 stays at 0.8.
    if (voice->clip() == clip.get()) return;  // the music goes on
    if (!useFade) {
      StartWith(voice, clip, loop);
      return;
    }
    // The callback runs about 0.8 s later (0.5 s fade plus 0.3 s pause), so it holds a Ref that
    // can turn null and its own share of the clip. The whole change takes 1.3 s.
    engine::Ref<engine::AudioSource> ref(voice);
    engine::Sequence::Create()
        .SetId(id)
        .Append(engine::VolumeTween(voice, 0, 0.5f))
        .AppendInterval(0.3f)
        .AppendCallback([ref, clip, loop] { StartWith(ref.get(), clip, loop); })
        .Append(engine::VolumeTween(voice, volume, 0.5f))
        .Play();
    return;
  }
  voice->SetClip(clip);
  voice->SetLoop(loop);
  // A voice faded out by StopBGM() is left at volume 0, so both branches set the volume anew
  // before playback starts.
  if (useFade) {
    voice->SetVolume(0);
    engine::Sequence::Create().SetId(id).Append(engine::VolumeTween(voice, volume, 0.5f)).Play();
  } else {
    voice->SetVolume(volume);
  }
  voice->Play();
}

void SoundManager::StopBGM() {
  for (int channel : bgmChannels) {
    engine::AudioSource* voice =
        channel >= 0 && channel < static_cast<int>(soundPlayers.size()) ? soundPlayers[channel].get() : nullptr;
    // A lost voice is reported and passed over, so the remaining channels still fade out.
    if (!Debugger::Assert(voice != nullptr, "SoundManager : StopBGM - bgm is null")) continue;
    if (!voice->isPlaying()) continue;
    const std::string id = std::string(bgmFadeIdPrefix) + std::to_string(channel);
    engine::TweenManager::CompleteById(id);
    engine::Ref<engine::AudioSource> ref(voice);
    engine::Sequence::Create()
        .SetId(id)
        .Append(engine::VolumeTween(voice, 0, 0.5f))
        .AppendCallback([ref] {
          if (ref) ref->Stop();
        })
        .Play();
  }
}

// Covers music voices as well as effects, and cuts them off at once without a fade.
void SoundManager::Stop(std::string_view soundName) {
  for (const auto& voice : soundPlayers)
    if (voice && voice->isPlaying() && Holds(*voice, soundName)) voice->Stop();
}

bool SoundManager::IsPlaySound(std::string_view soundName) const {
  for (const auto& voice : soundPlayers)
    if (voice && voice->isPlaying() && Holds(*voice, soundName)) return true;
  return false;
}

void SoundManager::SetBGMVolume(float volume) {
  if (!Debugger::Assert(channelsMade_, "SoundManager : SetBGMVolume - bgmChannel is null")) return;
  for (int channel : bgmChannels)
    if (channel >= 0 && channel < static_cast<int>(soundPlayers.size()) && soundPlayers[channel])
      soundPlayers[channel]->SetVolume(volume);
}

}  // namespace Hollyfen
