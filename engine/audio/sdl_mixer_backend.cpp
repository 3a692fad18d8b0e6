/*
 * Plays each voice on the mixer channel numbered one below it. Play() takes the clip's chunk from
 * a cache filled on demand, sets the channel volume and starts the channel. With no device, no
 * chunk or a failed start, the voice falls back to a timer on the engine clock, and IsPlaying()
 * asks the timer or the mixer accordingly. Calls on a voice that is not live do nothing.
 */
#include "engine/audio/sdl_mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/wav_file.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace engine {
namespace {

constexpr int kFirstChannels = 16;

}  // namespace

SdlMixerBackend::SdlMixerBackend() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("SdlMixerBackend: no audio device (") + SDL_GetError() + "); the game runs silent");
    return;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning(std::string("SdlMixerBackend: no audio device (") + Mix_GetError() + "); the game runs silent");
    // The subsystem came up but the mixer did not; it is given back here because the destructor
    // does nothing while open_ is false.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  channels_ = Mix_AllocateChannels(kFirstChannels);
}

SdlMixerBackend::~SdlMixerBackend() {
  if (!open_) return;
  // Channels stop before the chunks they read are freed, and the chunks go before the mixer
  // closes.
  for (size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].live) Mix_HaltChannel(static_cast<int>(i));
  for (auto& [name, entry] : chunks_)
    if (entry.chunk) Mix_FreeChunk(entry.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double SdlMixerBackend::Now() { return Engine::Get().time().realtimeSinceStartup; }

SdlMixerBackend::VoiceState* SdlMixerBackend::Find(Voice voice) {
  if (voice <= 0 || voice > static_cast<int>(voices_.size())) return nullptr;
  VoiceState& v = voices_[voice - 1];
  return v.live ? &v : nullptr;
}

const SdlMixerBackend::VoiceState* SdlMixerBackend::Find(Voice voice) const {
  return const_cast<SdlMixerBackend*>(this)->Find(voice);
}

int SdlMixerBackend::loadedClips() const {
  int n = 0;
  for (const auto& [name, entry] : chunks_) n += entry.chunk != nullptr;
  return n;
}

int SdlMixerBackend::ChannelVolume(Voice voice) const {
  if (!open_ || !Find(voice)) return -1;
  return Mix_Volume(voice - 1, -1);
}

void SdlMixerBackend::ApplyVolume(Voice voice, const VoiceState& v) const {
  if (!open_) return;
  // Clamped because the mixer takes a negative volume as a query. A voice at 0.5 under a master of
  // 0.5 gives 0.25, which is 32 of 128.
  const float level = std::clamp(v.volume * master_, 0.0f, 1.0f);
  Mix_Volume(voice - 1, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
}

AudioBackend::Voice SdlMixerBackend::CreateVoice() {
  size_t index = 0;
  while (index < voices_.size() && voices_[index].live) ++index;
  if (index == voices_.size()) voices_.push_back({});
  voices_[index] = VoiceState{};
  voices_[index].live = true;
  // Voices grow by at most one a call, so one doubling is enough: the 17th voice takes 16 channels
  // to 32, the 33rd takes them to 64.
  if (open_ && static_cast<int>(voices_.size()) > channels_)
    channels_ = Mix_AllocateChannels(std::max(kFirstChannels, channels_ * 2));
  const Voice voice = static_cast<Voice>(index + 1);
  // A reused channel still has the volume of its last voice.
  ApplyVolume(voice, voices_[index]);
  return voice;
}

void SdlMixerBackend::ReleaseVoice(Voice voice) {
  VoiceState* v = Find(voice);
  if (!v) return;
  if (open_) Mix_HaltChannel(voice - 1);
  *v = VoiceState{};
}

// Returns the chunk cached under the clip's name while its source matches, else loads one,
// preferring a file to samples. A failed load is cached as null, so later plays of the same source
// neither retry nor warn again.
Mix_Chunk* SdlMixerBackend::ChunkFor(const AudioClip& clip) {
  // An empty vector may still return a non-null data(), so emptiness is turned into null for the
  // test below.
  const void* samples = clip.samples().empty() ? nullptr : clip.samples().data();
  auto it = chunks_.find(clip.name());
  if (it != chunks_.end()) {
    const ChunkEntry& e = it->second;
    if (e.file == clip.file() && e.samples == samples && e.sampleCount == clip.samples().size()) return e.chunk;
    if (e.chunk) Mix_FreeChunk(e.chunk);  // halts any channel still playing it
    chunks_.erase(it);
  }
  ChunkEntry entry{nullptr, clip.file(), samples, clip.samples().size()};
  if (!clip.file().empty()) {
    if (std::optional<std::string> path = Resources::PathOf(clip.file())) {
      entry.chunk = Mix_LoadWAV(path->c_str());
      if (!entry.chunk)
        Log::Warning("SdlMixerBackend: cannot load \"" + *path + "\" for clip \"" + clip.name() + "\" (" +
                     Mix_GetError() + "); it plays silent");
    } else {
      Log::Warning("SdlMixerBackend: no file \"" + clip.file() + "\" for clip \"" + clip.name() +
                   "\"; it plays silent");
    }
  } else if (samples && clip.sampleRate() > 0) {
    // Wrapping the samples as a WAV in memory lets the mixer convert them to the device's format.
    // The chunk keeps its own data, so the buffer can go at the end of the block; the 1 has the
    // mixer free the stream.
    std::vector<uint8_t> wav = WavFile::Encode(clip.samples(), clip.sampleRate());
    entry.chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!entry.chunk)
      Log::Warning("SdlMixerBackend: cannot convert clip \"" + clip.name() + "\" (" + Mix_GetError() +
                   "); it plays silent");
  } else {
    Log::Warning("SdlMixerBackend: clip \"" + clip.name() + "\" has no sound; it plays silent");
  }
  Mix_Chunk* chunk = entry.chunk;
  chunks_.emplace(clip.name(), std::move(entry));
  return chunk;
}

void SdlMixerBackend::Play(Voice voice, const AudioClip& clip, bool loop, float volume, float pitch) {
  VoiceState* v = Find(voice);
  if (!v) return;
  v->loop = loop;
  v->volume = volume;
  v->pitch = pitch;
  v->timed = false;
  if (open_) {
    if (Mix_Chunk* chunk = ChunkFor(clip)) {
      ApplyVolume(voice, *v);
      if (Mix_PlayChannel(voice - 1, chunk, loop ? -1 : 0) >= 0) return;
    }
    // Without a new clip, the channel could go on with the one before.
    Mix_HaltChannel(voice - 1);
  }
  // Nothing to hear: the voice still sounds for as long as the clip lasts.
  v->timed = true;
  v->length = clip.length();
  v->since = Now();
}

void SdlMixerBackend::Stop(Voice voice) {
  VoiceState* v = Find(voice);
  if (!v) return;
  // The timer must end too, or a silent looped voice would go on reading as playing.
  v->timed = false;
  if (open_) Mix_HaltChannel(voice - 1);
}

void SdlMixerBackend::SetVolume(Voice voice, float volume) {
  VoiceState* v = Find(voice);
  if (!v) return;
  v->volume = volume;
  ApplyVolume(voice, *v);
}

void SdlMixerBackend::SetPitch(Voice voice, float pitch) {
  if (VoiceState* v = Find(voice)) v->pitch = pitch;
}

// The mixer cannot change the looping of a chunk already playing; the flag counts from the next play.
void SdlMixerBackend::SetLoop(Voice voice, bool loop) {
  if (VoiceState* v = Find(voice)) v->loop = loop;
}

bool SdlMixerBackend::IsPlaying(Voice voice) const {
  const VoiceState* v = Find(voice);
  if (!v) return false;
  // The timer counts real seconds, whatever the pitch, and reads the loop flag as it stands now.
  if (v->timed) return v->loop || Now() - v->since + 1e-6 < v->length;
  return open_ && Mix_Playing(voice - 1) != 0;
}

void SdlMixerBackend::SetMasterVolume(float volume) {
  master_ = volume;
  // The master is part of each channel's volume, so every live voice's level is worked out again.
  for (size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].live) ApplyVolume(static_cast<Voice>(i + 1), voices_[i]);
}

}  // namespace engine
