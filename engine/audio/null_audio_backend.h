#pragma once
// The silent backend: keeps each voice's state, lets a clip run out after its length on the unscaled
// clock (times the pitch), and records every call as a line for tests to read.

#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

class NullAudioBackend final : public AudioBackend {
 public:
  Voice CreateVoice() override;
  void ReleaseVoice(Voice voice) override;
  void Play(Voice voice, const AudioClip& clip, bool loop, float volume, float pitch) override;
  void Stop(Voice voice) override;
  void SetVolume(Voice voice, float volume) override;
  void SetPitch(Voice voice, float pitch) override;
  void SetLoop(Voice voice, bool loop) override;
  bool IsPlaying(Voice voice) const override;
  void SetMasterVolume(float volume) override;

  // "play 1 pop loop=0 volume=0.5 pitch=1", "stop 1", "volume 1 0", "pitch 1 2", "loop 1 1",
  // "master 0.25", "release 1".
  const std::vector<std::string>& calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }
  float masterVolume() const { return master_; }
  int liveVoices() const;

 private:
  struct VoiceState {
    bool live = false;
    bool playing = false;
    bool loop = false;
    float length = 0;
    float pitch = 1;
    double played = 0;  // seconds of the clip played up to `since`
    double since = 0;   // unscaled clock
  };
  static double Played(const VoiceState& v);
  VoiceState* Find(Voice voice);
  const VoiceState* Find(Voice voice) const;
  static double Now();
  // Keeps the newest calls only, so a long headless run does not grow without end.
  void Record(std::string line);
  static constexpr size_t kMaxCalls = 4096;

  std::vector<VoiceState> voices_;  // index = voice - 1
  std::vector<std::string> calls_;
  float master_ = 1;
};

}  // namespace engine
