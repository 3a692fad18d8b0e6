#pragma once
// Shared pieces of the sound tests: a platform world whose "HFSoundSettings" holds a few clips of known
// lengths, the first lines of failed assertions, and a voice's state as text.

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "platform/hf_sound.h"
#include "platform/platform_test_fixture.h"

namespace Hollyfen::testing {

// "0.64+" for a voice at volume 0.64 that the engine has playing, "0" for a silent idle one, "-" for none.
inline std::string VoiceState(const engine::AudioSource* voice) {
  if (!voice) return "-";
  char text[16];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(voice->volume()));
  std::string s = text;
  while (s.back() == '0' && s.find('.') != std::string::npos) s.pop_back();
  if (s.back() == '.') s.pop_back();
  return voice->isPlaying() ? s + "+" : s;
}

inline std::vector<std::string> AssertLines(const engine::LogCapture& logs) {
  std::vector<std::string> out;
  for (const std::string& m : logs.Messages(engine::LogType::Exception)) out.push_back(m.substr(0, m.find('\n')));
  return out;
}

class SoundTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    logs_ = std::make_unique<engine::LogCapture>();
    RegisterSettings();
  }
  void TearDown() override {
    logs_.reset();
    PlatformTest::TearDown();
  }

  // Effects "pop" (0.2 s) and "common_button" (0.1 s); music "theme_a", "theme_b", "theme_c" (10 s).
  static void RegisterSettings(bool warnOnSkip = true) {
    engine::Resources::RegisterAsset<HFSound>(std::string(HFSound::settingsAssetName), [warnOnSkip] {
      auto settings = std::make_shared<HFSound>();
      settings->warnOnSkip = warnOnSkip;
      for (auto [name, length] : {std::pair{"pop", 0.2f}, {"common_button", 0.1f}, {"theme_a", 10.0f},
                                  {"theme_b", 10.0f}, {"theme_c", 10.0f}})
        settings->audioClips.push_back(engine::AudioClip::Register(name, length));
      return settings;
    });
  }

  static HFSound::ClipInfo& Clip(const std::string& name) { return *HFSound::Instance()->clipDic.at(name); }
  // The clip's first voice, as the music tweens see it.
  static std::string First(const std::string& name) {
    auto& sources = Clip(name).sources;
    return VoiceState(sources.empty() ? nullptr : sources[0].get());
  }

  engine::LogCapture& logs() { return *logs_; }

 private:
  std::unique_ptr<engine::LogCapture> logs_;
};

}  // namespace Hollyfen::testing
