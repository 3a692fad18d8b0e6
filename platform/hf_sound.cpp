/*
 * Looks clips up by name and plays them, and runs the changes on each music channel as tween
 * sequences. Initialize has to come first, since it fills the clipDic that lookups by name search.
 * The music methods keep a raw ClipInfo pointer per channel in clipsForBGM, and the effect volume
 * skips the clips held there. Fades carry an id per channel, so a new request can find and end the
 * one still running before it builds its own.
 */
#include "platform/hf_sound.h"

#include <algorithm>
#include <string>

#include "engine/audio/audio_source_tween.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"
#include "platform/debugger.h"
#include "platform/native_interface.h"

namespace Hollyfen {
namespace {

struct State {
  HFSound* instance = nullptr;              // the asset, or `fallback`
  std::unique_ptr<HFSound> fallback;        // when no asset is registered
  engine::Ref<engine::GameObject> soundParent;
};

State& S() {
  static State s;
  return s;
}

// The comma expression gives the constant a value, which makes the registration run during static
// initialisation.
const bool resetHooked = (engine::Engine::AddResetHook([] { HFSound::ResetForTests(); }), true);

std::string Id(std::string_view prefix, std::string_view what) {
  std::string id(prefix);
  id += what;
  return id;
}

// Holds its voice weakly, like the volume fades.
engine::Tween PitchTween(engine::AudioSource* voice, float end, float duration) {
  engine::Ref<engine::AudioSource> v(voice);
  // A voice that is gone reads as pitch 1 and its writes are dropped, so the tween can outlive it.
  return engine::Tween::To([v] { return v ? v->pitch() : 1.0f; },
                           [v](float x) {
                             if (v) v->SetPitch(x);
                           },
                           end, duration);
}

}  // namespace

HFSound* HFSound::Instance() {
  State& s = S();
  if (!s.instance) {
    s.instance = engine::Resources::Load<HFSound>(settingsAssetName);
    // The fallback starts with no clips, so Initialize does nothing on it and a lookup by name
    // fails its assertion.
    if (!s.instance) {
      s.fallback = std::make_unique<HFSound>();
      s.instance = s.fallback.get();
    }
  }
  return s.instance;
}

engine::GameObject* HFSound::SoundParent() {
  State& s = S();
  if (!s.soundParent) {
    engine::GameObject* go = engine::GameObject::Create(std::string(soundParentName));
    go->DontDestroyOnLoad();
    s.soundParent = go;
  }
  return s.soundParent.get();
}

void HFSound::ResetForTests() { S() = State{}; }

void HFSound::Initialize() {
  // An empty list leaves the flag unset and makes no parent object, so a later call can still
  // register clips.
  if (initialized_ || audioClips.empty()) return;
  initialized_ = true;
  SoundParent();
  for (const auto& clip : audioClips) {
    if (!clip) continue;
    if (clipDic.contains(clip->name())) {
      engine::Log::Warning("HFSound: clip \"" + clip->name() + "\" is listed twice; the first one plays");
      continue;
    }
    // Cap 0 means uncapped until SetMaxChannelForClip changes it. The entry stays at one address,
    // which the raw pointers in clipsForBGM and in the fade callbacks rely on.
    clipDic.emplace(clip->name(), std::make_unique<ClipInfo>(*this, clip, 0));
  }
}

HFSound::ClipInfo* HFSound::FindClipInfoByName(std::string_view clipName) {
  auto it = clipDic.find(clipName);
  if (it != clipDic.end()) return it->second.get();
  Debugger::Assert(false, "Can't found audio clip - " + std::string(clipName));
  return nullptr;
}

void HFSound::Play(std::string_view clipName, float volume, bool loop, float pitch) {
  if (ClipInfo* info = FindClipInfoByName(clipName)) info->Play(volume, loop, pitch);
}

void HFSound::PlayBGM(std::string_view clipName, float volume, int channel, bool loop, bool useFade) {
  if (NativeInterface::IsMusicPlaying()) return;
  if (!Debugger::Assert(channel >= 0, "HFSound.PlayBGM : negative channel")) return;
  // Grown before the lookup, so an unknown name on a new channel leaves null entries behind.
  // Channel 2 on an empty list gives size 3, with 0 and 1 null.
  if (static_cast<int>(clipsForBGM.size()) <= channel) clipsForBGM.resize(channel + 1, nullptr);
  ClipInfo* previous = clipsForBGM[channel];
  ClipInfo* next = FindClipInfoByName(clipName);
  if (!next) {
    Debugger::LogError("HFSound.PlayBGM fail : clip not found " + std::string(clipName));
    return;
  }
  clipsForBGM[channel] = next;

  const std::string id = Id(bgmFadeIdPrefix, std::to_string(channel));
  // Ends the running fade before the volumes are read below. Its tweens jump to their end values
  // and its remaining callbacks do not run, so fadeOut is decided on settled volumes.
  engine::TweenManager::CompleteById(id);
  if (!useFade) {
    if (previous) previous->Stop();
    next->Play(volume, loop, 1);
    return;
  }
  engine::Sequence fade = engine::Sequence::Create();
  fade.SetId(id);
  const bool fadeOut = previous && previous->IsPlaying();
  if (fadeOut) {
    fade.Append(engine::VolumeTween(previous->GetPlayer(0), 0, fadeSeconds));
    fade.AppendInterval(fadeGapSeconds);
  }
  // GetPlayer(0) in the next step makes the voice while the sequence is still being built, before
  // this callback runs.
  fade.AppendCallback([next, volume, loop] { next->Play(volume, loop, 1); });
  // Begins where the voice stands, which is the full volume the step before has just set.
  fade.Append(engine::VolumeTween(next->GetPlayer(0), volume, fadeSeconds));
  // With a fade-out the stop comes after 0.5 + 0.3 + 0.5 = 1.3 s; until then the old voice keeps
  // running at volume 0.
  if (fadeOut) fade.AppendCallback([previous] { previous->Stop(); });
  fade.Play();
}

// The channel keeps its clip after a stop, so SetVolumeSFX goes on skipping that clip.
void HFSound::StopBGM(int channel, bool useFade, float fadeTime) {
  if (channel < 0 || channel >= static_cast<int>(clipsForBGM.size())) return;
  ClipInfo* info = clipsForBGM[channel];
  if (!Debugger::Assert(info != nullptr)) return;
  if (!info->IsPlaying()) return;
  const std::string id = Id(bgmFadeIdPrefix, std::to_string(channel));
  engine::TweenManager::CompleteById(id);
  if (!useFade) {
    info->Stop();
    return;
  }
  engine::Sequence fade = engine::Sequence::Create();
  fade.SetId(id);
  fade.Append(engine::VolumeTween(info->GetPlayer(0), 0, fadeTime));
  // The tween only brings the volume to 0; the voice itself is ended here.
  fade.AppendCallback([info] { info->Stop(); });
  fade.Play();
}

void HFSound::StopBGMAll(bool useFade) {
  for (int channel = 0; channel < static_cast<int>(clipsForBGM.size()); ++channel)
    StopBGM(channel, useFade, fadeSeconds);
}

void HFSound::Stop(std::string_view clipName) {
  if (ClipInfo* info = FindClipInfoByName(clipName)) info->Stop();
}

void HFSound::StopAll() {
  for (auto& [name, info] : clipDic) info->Stop();
}

bool HFSound::IsPlaying(std::string_view clipName) {
  ClipInfo* info = FindClipInfoByName(clipName);
  return info && info->IsPlaying();
}

bool HFSound::IsPlayingBGM(int channel) const {
  if (channel < 0 || channel >= static_cast<int>(clipsForBGM.size())) return false;
  return clipsForBGM[channel] && clipsForBGM[channel]->IsPlaying();
}

void HFSound::SetMaxChannelForClip(std::string_view clipName, int maxChn) {
  if (ClipInfo* info = FindClipInfoByName(clipName)) info->SetMaxChannel(maxChn);
}

void HFSound::SetPitch(std::string_view clipName, float amount, bool useFade) {
  ClipInfo* info = FindClipInfoByName(clipName);
  if (!info) return;
  const std::string id = Id(pitchIdPrefix, clipName);
  // A pitch fade still running would keep writing over the new value, so it is ended first.
  engine::TweenManager::CompleteById(id);
  if (!useFade) {
    info->SetPitch(amount);
    return;
  }
  engine::Sequence::Create().SetId(id).Append(PitchTween(info->GetPlayer(0), amount, fadeSeconds)).Play();
}

void HFSound::SetVolumeSFX(float volume) {
  for (auto& [name, info] : clipDic)
    if (std::find(clipsForBGM.begin(), clipsForBGM.end(), info.get()) == clipsForBGM.end())
      info->SetVolume(volume);
}

void HFSound::SetVolumeBGM(float volume) {
  for (ClipInfo* info : clipsForBGM)
    if (info)
      if (engine::AudioSource* first = info->GetPlayer(0)) first->SetVolume(volume);
}

float HFSound::VolumeOfBGM() const {
  // Reads the list directly, because GetPlayer would create a voice just to answer a query.
  if (clipsForBGM.empty() || !clipsForBGM[0] || clipsForBGM[0]->sources.empty()) return 0;
  const auto& first = clipsForBGM[0]->sources[0];
  return first ? first->volume() : 0.0f;
}

}  // namespace Hollyfen
