#pragma once
// The engine's audio backend on SDL2_mixer: a mixer channel per voice (more are allocated as voices
// grow), a chunk per clip (synthesised samples or a file under the resource folders), pitch by
// resampling the chunk once per pitch, volume times the master volume. Open() fails, with one
// warning, when no audio device opens; the game then stays on the silent backend. The sound
// library's own error lines go to the debug log, not the console.

#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine::sdl {

class MixerAudioBackend final : public AudioBackend {
 public:
  // Starts SDL audio and opens the default device; none when that fails (`error` says why).
  static std::unique_ptr<MixerAudioBackend> Open(std::string* error = nullptr);
  // Opens the backend and makes it the engine's; on failure logs one warning and keeps the silent
  // backend. Returns the installed backend or none.
  static MixerAudioBackend* Install();
  ~MixerAudioBackend() override;

  Voice CreateVoice() override;
  void ReleaseVoice(Voice voice) override;
  void Play(Voice voice, const AudioClip& clip, bool loop, float volume, float pitch) override;
  void Stop(Voice voice) override;
  void SetVolume(Voice voice, float volume) override;
  void SetPitch(Voice voice, float pitch) override;
  void SetLoop(Voice voice, bool loop) override;
  bool IsPlaying(Voice voice) const override;
  void SetMasterVolume(float volume) override;

  // Holds every channel while the application is paused, and lets them go on after.
  void SetPaused(bool paused);
  int channels() const { return allocated_; }
  // Clips that have a playable chunk loaded.
  int loadedClips() const;

 private:
  MixerAudioBackend(int rate, uint16_t format, int channels);
  struct VoiceState {
    bool live = false;
    float volume = 1, pitch = 1;
    bool loop = false;
  };
  struct Chunk {
    std::string name, file;
    const int16_t* samples = nullptr;
    size_t sampleCount = 0;
    int sampleRate = 0;
    bool loaded = false;
    Mix_Chunk* chunk = nullptr;  // none when the clip has nothing we can play
    struct Pitched {
      std::vector<uint8_t> data;
      Mix_Chunk* chunk = nullptr;
    };
    std::map<int, Pitched> pitched;  // by pitch in hundredths
  };
  VoiceState* Find(Voice voice);
  const VoiceState* Find(Voice voice) const;
  Chunk& ChunkFor(const AudioClip& clip);
  Mix_Chunk* Load(const AudioClip& clip);
  Mix_Chunk* Pitched(Chunk& chunk, float pitch);
  void ApplyVolume(Voice voice);
  static void FreeChunk(Chunk& chunk);

  int rate_;
  uint16_t format_;
  int outChannels_;
  int allocated_ = 0;
  float master_ = 1;
  std::vector<VoiceState> voices_;  // index = voice - 1
  std::map<const AudioClip*, Chunk> chunks_;
};

}  // namespace engine::sdl
