/*
 * Plays the engine's audio clips through SDL2_mixer, giving each voice a mixer channel of its own.
 * Play looks up the voice, takes the clip's decoded chunk from a cache keyed by the clip's
 * address, swaps in a resampled copy when the pitch asks for one, sets the volume and starts the
 * channel. Voice numbers start at 1 and channels at 0, so voice n plays on channel n - 1. SDL's
 * audio starts before the mixer's device opens, and the destructor closes them in the opposite
 * order.
 */
#include "engine/sdl/mixer_audio_backend.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/wav_file.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace engine::sdl {
namespace {

constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kFirstChannels = 16;

// Maps 0..1 to the mixer's 0..128, so 0.5 becomes 64; values outside the range are clamped.
int Volume128(float v) { return std::clamp(static_cast<int>(std::lround(v * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME); }

// Without a sound card ALSA writes a screenful of its own complaints to stderr, while our one warning
// already says what matters; its detail goes to the debug log instead. SDL loads the same library, so
// the handler covers its calls too.
void AlsaToDebugLog(const char* file, int line, const char* function, int, const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  Log::Debug(std::string("ALSA ") + (file ? file : "?") + ":" + std::to_string(line) + " (" +
             (function ? function : "?") + "): " + text);
}

}  // namespace

MixerAudioBackend::MixerAudioBackend(int rate, uint16_t format, int channels)
    : rate_(rate), format_(format), outChannels_(channels) {
  allocated_ = Mix_AllocateChannels(kFirstChannels);
}

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string* error) {
  // A static initializer runs once however often Open is called, and here before SDL first touches
  // the sound device.
  static const bool alsaQuiet = (snd_lib_error_set_handler(AlsaToDebugLog), true);
  (void)alsaQuiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
    if (error) *error = Mix_GetError();
    // Undoes the SDL_InitSubSystem above, which SDL counts, so a failed Open leaves nothing
    // started.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int rate = kRate, channels = 2;
  Uint16 format = MIX_DEFAULT_FORMAT;
  // Asks what the device really runs at, as Pitched relies on the actual sample format and channel
  // count.
  Mix_QuerySpec(&rate, &format, &channels);
  return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend(rate, format, channels));
}

MixerAudioBackend* MixerAudioBackend::Install() {
  std::string why;
  std::unique_ptr<MixerAudioBackend> backend = Open(&why);
  if (!backend) {
    Log::Warning("No audio device could be opened (" + why + "); the game runs silent");
    return nullptr;
  }
  MixerAudioBackend* raw = backend.get();
  // Audio owns the backend from here on; the returned pointer is good only while that backend
  // stays installed.
  Audio::SetBackend(std::move(backend));
  return raw;
}

MixerAudioBackend::~MixerAudioBackend() {
  // Channels stop before the chunks they read are freed, and the chunks are freed before the mixer
  // closes.
  Mix_HaltChannel(-1);
  for (auto& [clip, chunk] : chunks_) FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioBackend::FreeChunk(Chunk& chunk) {
  if (chunk.chunk) Mix_FreeChunk(chunk.chunk);
  chunk.chunk = nullptr;
  for (auto& [key, p] : chunk.pitched)
    if (p.chunk) Mix_FreeChunk(p.chunk);
  chunk.pitched.clear();
}

MixerAudioBackend::VoiceState* MixerAudioBackend::Find(Voice voice) {
  // Zero, negative and too large numbers name no voice, and a released one is refused below, so
  // callers may pass a stale voice without harm to the vector.
  if (voice <= 0 || voice > static_cast<int>(voices_.size())) return nullptr;
  VoiceState& v = voices_[voice - 1];
  return v.live ? &v : nullptr;
}

const MixerAudioBackend::VoiceState* MixerAudioBackend::Find(Voice voice) const {
  return const_cast<MixerAudioBackend*>(this)->Find(voice);
}

// Takes the lowest released slot before growing the list, so a released voice's number comes back
// for a later voice.
AudioBackend::Voice MixerAudioBackend::CreateVoice() {
  size_t slot = 0;
  while (slot < voices_.size() && voices_[slot].live) ++slot;
  if (slot == voices_.size()) voices_.emplace_back();
  voices_[slot] = VoiceState{};
  voices_[slot].live = true;
  // Every slot needs a channel: the 17th slot raises 16 channels to 32.
  if (static_cast<int>(voices_.size()) > allocated_)
    allocated_ = Mix_AllocateChannels(std::max(allocated_ * 2, static_cast<int>(voices_.size())));
  return static_cast<Voice>(slot + 1);
}

void MixerAudioBackend::ReleaseVoice(Voice voice) {
  VoiceState* v = Find(voice);
  if (!v) return;
  Mix_HaltChannel(voice - 1);
  v->live = false;
}

// Gives the clip's cache entry, decoding it at first use and again when the name, file or samples
// no longer match. Reloading also drops the pitched copies made from the old sound.
MixerAudioBackend::Chunk& MixerAudioBackend::ChunkFor(const AudioClip& clip) {
  Chunk& c = chunks_[&clip];
  // The registry may have let a clip go and made another at the same address.
  bool same = c.name == clip.name() && c.file == clip.file() && c.samples == clip.samples().data() &&
              c.sampleCount == clip.samples().size() && c.sampleRate == clip.sampleRate();
  if (!c.loaded || !same) {
    FreeChunk(c);
    c.name = clip.name();
    c.file = clip.file();
    c.samples = clip.samples().data();
    c.sampleCount = clip.samples().size();
    c.sampleRate = clip.sampleRate();
    c.chunk = Load(clip);
    c.loaded = true;  // a clip that failed warns once, not at every play
  }
  return c;
}

Mix_Chunk* MixerAudioBackend::Load(const AudioClip& clip) {
  std::vector<uint8_t> bytes;
  // Samples in memory win over a file when a clip has both.
  if (!clip.samples().empty() && clip.sampleRate() > 0) {
    bytes = WavFile::Encode(clip.samples(), clip.sampleRate());  // the mixer converts it to the device's format
  } else if (!clip.file().empty()) {
    auto loaded = Resources::LoadBytes(clip.file());
    if (!loaded) {
      Log::Warning("Audio clip \"" + clip.name() + "\": no file \"" + clip.file() + "\" under the resource folders");
      return nullptr;
    }
    bytes = std::move(*loaded);
  } else {
    Log::Warning("Audio clip \"" + clip.name() + "\" has no samples and no file; it plays silent");
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes the mixer close the stream, and the sound is decoded into the chunk's own memory,
  // so the local bytes may go when this returns.
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk) Log::Warning("Audio clip \"" + clip.name() + "\" cannot be decoded: " + Mix_GetError());
  return chunk;
}

Mix_Chunk* MixerAudioBackend::Pitched(Chunk& c, float pitch) {
  if (!c.chunk) return nullptr;
  // Pitch is cached in hundredths without its sign: -1.5 gives key 150, 0 gives 10 and 9 gives
  // 400.
  int key = static_cast<int>(std::lround(std::clamp(std::fabs(pitch), 0.1f, 4.0f) * 100));
  // The resampler below reads 16-bit samples in native byte order, so with another device format
  // the clip plays at its own speed.
  if (key == 100 || format_ != AUDIO_S16SYS || outChannels_ <= 0) return c.chunk;
  auto it = c.pitched.find(key);
  if (it != c.pitched.end()) return it->second.chunk;
  // Linear resampling of the converted chunk: a higher pitch plays faster and shorter.
  const int16_t* src = reinterpret_cast<const int16_t*>(c.chunk->abuf);
  // A frame is one 2-byte sample per channel, so in stereo 176400 bytes are 44100 frames; at key
  // 200 they become 22050.
  size_t frames = c.chunk->alen / (2 * outChannels_);
  if (frames == 0) return c.chunk;
  double step = key / 100.0;
  size_t outFrames = static_cast<size_t>(static_cast<double>(frames) / step);
  Chunk::Pitched p;
  p.data.resize(outFrames * 2 * outChannels_);
  int16_t* dst = reinterpret_cast<int16_t*>(p.data.data());
  for (size_t f = 0; f < outFrames; ++f) {
    double at = static_cast<double>(f) * step;
    size_t i = static_cast<size_t>(at);
    double t = at - static_cast<double>(i);
    // The last frame has no successor and blends with itself instead of reading past the end.
    size_t j = std::min(i + 1, frames - 1);
    for (int ch = 0; ch < outChannels_; ++ch) {
      double a = src[i * outChannels_ + ch], b = src[j * outChannels_ + ch];
      dst[f * outChannels_ + ch] = static_cast<int16_t>(std::lround(a + (b - a) * t));
    }
  }
  // The mixer does not copy these samples, so the data must live as long as the chunk and stay in
  // place when the entry moves into the map.
  p.chunk = p.data.empty() ? nullptr : Mix_QuickLoad_RAW(p.data.data(), static_cast<Uint32>(p.data.size()));
  Mix_Chunk* out = p.chunk ? p.chunk : c.chunk;
  c.pitched.emplace(key, std::move(p));
  return out;
}

void MixerAudioBackend::Play(Voice voice, const AudioClip& clip, bool loop, float volume, float pitch) {
  VoiceState* v = Find(voice);
  if (!v) return;
  v->loop = loop;
  v->volume = volume;
  v->pitch = pitch;
  int channel = voice - 1;
  Mix_Chunk* chunk = Pitched(ChunkFor(clip), pitch);
  if (!chunk) {
    // Without a chunk the voice falls silent rather than going on with its former clip.
    Mix_HaltChannel(channel);
    return;
  }
  // Set before the start, so the clip does not begin at the channel's earlier volume.
  ApplyVolume(voice);
  Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void MixerAudioBackend::Stop(Voice voice) {
  if (Find(voice)) Mix_HaltChannel(voice - 1);
}

void MixerAudioBackend::ApplyVolume(Voice voice) {
  // The voice keeps its own volume apart from the master: 0.5 under a master of 0.5 plays at 32 of
  // 128, and raising the master brings it back.
  if (VoiceState* v = Find(voice)) Mix_Volume(voice - 1, Volume128(v->volume * master_));
}

void MixerAudioBackend::SetVolume(Voice voice, float volume) {
  if (VoiceState* v = Find(voice)) {
    v->volume = volume;
    ApplyVolume(voice);
  }
}

// The mixer cannot change a playing chunk's speed or looping; both take effect at the next Play.
void MixerAudioBackend::SetPitch(Voice voice, float pitch) {
  if (VoiceState* v = Find(voice)) v->pitch = pitch;
}

void MixerAudioBackend::SetLoop(Voice voice, bool loop) {
  if (VoiceState* v = Find(voice)) v->loop = loop;
}

// A paused channel still counts as playing for the mixer, so a pause does not look like the end of
// a clip.
bool MixerAudioBackend::IsPlaying(Voice voice) const { return Find(voice) && Mix_Playing(voice - 1) != 0; }

void MixerAudioBackend::SetMasterVolume(float volume) {
  master_ = std::clamp(volume, 0.0f, 1.0f);
  for (size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].live) ApplyVolume(static_cast<Voice>(i + 1));
}

void MixerAudioBackend::SetPaused(bool paused) {
  if (paused) Mix_Pause(-1);
  else Mix_Resume(-1);
}

int MixerAudioBackend::loadedClips() const {
  int n = 0;
  // Counts decoded clips; those that failed to load and the pitched copies are left out.
  for (const auto& [clip, chunk] : chunks_) n += chunk.chunk != nullptr;
  return n;
}

}  // namespace engine::sdl
