#pragma once
// Sound through SDL2_mixer: one chunk per clip, loaded on its first play, and one mixer channel per
// voice, with more channels allocated as voices grow. A channel's volume is the voice's times the
// master. Pitch is kept but not applied. When no audio device opens, the backend runs silent after one
// warning, and voices still end when their clip would have. One open at a time: mixer channels are
// process-wide.
//
//   engine::Audio::SetBackend(std::make_unique<engine::SdlMixerBackend>());

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;

namespace engine {

class SdlMixerBackend final : public AudioBackend {
 public:
  SdlMixerBackend();
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  // False when no device opened and nothing is heard.
  bool audible() const { return open_; }
  int allocatedChannels() const { return channels_; }
  // Clips the mixer has loaded and can be heard.
  int loadedClips() const;
  // The mixer's volume of a voice's channel, 0..128; -1 for no such voice or when silent.
  int ChannelVolume(Voice voice) const;

  Voice CreateVoice() override;
  void ReleaseVoice(Voice voice) override;
  void Play(Voice voice, const AudioClip& clip, bool loop, float volume, float pitch) override;
  void Stop(Voice voice) override;
  void SetVolume(Voice voice, float volume) override;
  void SetPitch(Voice voice, float pitch) override;
  void SetLoop(Voice voice, bool loop) override;
  bool IsPlaying(Voice voice) const override;
  void SetMasterVolume(float volume) override;

 private:
  struct VoiceState {
    bool live = false;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    // Played without the mixer (silent, or a clip without sound): ends after its length.
    bool timed = false;
    float length = 0;
    double since = 0;
  };
  struct ChunkEntry {
    Mix_Chunk* chunk = nullptr;  // null: the clip could not be loaded (warned once)
    // What the chunk was made from; a clip registered again under the name is loaded again.
    std::string file;
    const void* samples = nullptr;
    size_t sampleCount = 0;
  };
  VoiceState* Find(Voice voice);
  const VoiceState* Find(Voice voice) const;
  Mix_Chunk* ChunkFor(const AudioClip& clip);
  void ApplyVolume(Voice voice, const VoiceState& v) const;
  static double Now();

  bool open_ = false;
  int channels_ = 0;
  float master_ = 1;
  std::vector<VoiceState> voices_;  // index = voice - 1 = mixer channel
  std::map<std::string, ChunkEntry, std::less<>> chunks_;
};

}  // namespace engine
