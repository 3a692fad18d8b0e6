/*
 * Picks, makes and drives the voices of a single clip. Play hands the first idle voice to PlayClip
 * and adds one only when the clip is uncapped, while SetMaxChannel makes them ahead of time
 * through GetPlayer. The list of voices only grows here, so an index stays valid.
 */
#include <string>

#include "engine/log.h"
#include "platform/hf_sound.h"

namespace Hollyfen {

HFSound::ClipInfo::ClipInfo(const HFSound& owner, std::shared_ptr<const engine::AudioClip> clipToPlay, int cap)
    : maxCnt(cap), clip(std::move(clipToPlay)), owner_(&owner) {}

engine::AudioSource* HFSound::ClipInfo::CreateAudioSource(std::string voiceName) {
  engine::GameObject* go = engine::GameObject::Create(std::move(voiceName), HFSound::SoundParent());
  auto* voice = go->AddComponent<engine::AudioSource>();
  // IsPlaying goes by volume, so a voice made ahead of its first play has to start at 0.
  voice->SetVolume(0);
  sources.emplace_back(voice);
  return voice;
}

engine::AudioSource* HFSound::ClipInfo::GetPlayer(int index) {
  // Names count on from the list size: asking for index 2 with one voice present makes _1 and _2.
  if (index < 0) return nullptr;
  while (static_cast<int>(sources.size()) <= index) CreateAudioSource(name() + "_" + std::to_string(sources.size()));
  return sources[index].get();
}

bool HFSound::ClipInfo::Play(float volume, bool loop, float pitch) {
  engine::AudioSource* voice = nullptr;
  for (const auto& s : sources)
    if (s && !s->isPlaying()) {
      voice = s.get();
      break;
    }
  if (!voice) {
    // The voice count is not compared with the cap: SetMaxChannel has already made that many, so
    // no idle voice means the cap is reached.
    if (maxCnt >= 1) {
      // Straight to the engine log: the skip is routine in a big pop, not a diagnostic.
      if (owner_->warnOnSkip)
        engine::Log::Warning("HFSoundHelper : ChannelCount(" + std::to_string(maxCnt) + ") for clip[" + name() +
                             "] exceeded. skipping..");
      return false;
    }
    voice = CreateAudioSource(name() + "_" + std::to_string(sources.size()));
  }
  PlayClip(voice, volume, loop, pitch);
  return true;
}

void HFSound::ClipInfo::PlayClip(engine::AudioSource* voice, float volume, bool loop, float pitch) {
  if (!voice) return;
  voice->SetClip(clip);
  voice->SetLoop(loop);
  voice->SetVolume(volume);
  voice->SetPitch(pitch);
  voice->Play();
}

void HFSound::ClipInfo::Stop() {
  for (const auto& s : sources)
    if (s && s->isPlaying()) {
      s->SetVolume(0);
      s->Stop();
    }
}

bool HFSound::ClipInfo::IsPlaying() const {
  // A voice the engine still runs at volume 0 counts as not playing.
  for (const auto& s : sources)
    if (s && s->volume() > 0) return true;
  return false;
}

void HFSound::ClipInfo::SetMaxChannel(int max) {
  maxCnt = max;
  if (max > 0) GetPlayer(max - 1);
}

void HFSound::ClipInfo::SetVolume(float volume) {
  for (const auto& s : sources)
    if (s) s->SetVolume(volume);
}

void HFSound::ClipInfo::SetPitch(float amount) {
  for (const auto& s : sources)
    if (s) s->SetPitch(amount);
}

}  // namespace Hollyfen
