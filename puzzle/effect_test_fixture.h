#pragma once
// Shared by the tests of the effect views and displays: a fresh world with the effect templates and
// their drawings, the clips the displays play, assertions written to the log, and pooled objects taken
// by template name. Frames are 1/60 s unless a test says otherwise.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/test_support.h"
#include "platform/hf_pool.h"
#include "platform/hf_sound.h"
#include "puzzle/puzzle_effect_templates.h"
#include "sdk/device.h"

namespace puzzle_testing {

class EffectTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    sdk::Device::SetRegionCode(std::string());  // outside the consent region, so assertions are written
    RegisterPuzzleEffectTemplates();
    engine::Resources::RegisterAsset<Hollyfen::HFSound>(std::string(Hollyfen::HFSound::settingsAssetName), [] {
      auto settings = std::make_shared<Hollyfen::HFSound>();
      for (const char* name : {"play_star1", "play_star2", "play_star3", "play_progress", "54_common fill",
                               "16_charging Booster max"})
        settings->audioClips.push_back(engine::AudioClip::Register(name, 0.1f));
      return settings;
    });
    logs_ = std::make_unique<engine::LogCapture>();
  }
  void TearDown() override {
    logs_.reset();
    sdk::Device::SetRegionCode(std::nullopt);
    EngineTest::TearDown();
  }

  template <class T>
  T* Take(const char* name, engine::GameObject* parent = nullptr) {
    T* item = Hollyfen::HFPool::GetItem<T>(name, parent);
    EXPECT_NE(item, nullptr) << name;
    return item;
  }
  // Whole frames covering `seconds`.
  void Run(float seconds, float dt = kDt) { Step(static_cast<int>(seconds / dt + 0.5f), dt); }

  // The clips played since the last call, in order.
  static std::vector<std::string> Played() {
    std::vector<std::string> out;
    engine::NullAudioBackend* recorder = engine::Audio::Recorder();
    if (!recorder) return out;
    for (const std::string& call : recorder->calls()) {
      if (call.rfind("play ", 0) != 0) continue;
      const size_t from = call.find(' ', 5) + 1;
      out.push_back(call.substr(from, call.find(" loop=") - from));
    }
    recorder->ClearCalls();
    return out;
  }
  // The first lines of the failed assertions so far.
  std::vector<std::string> Asserts() const {
    std::vector<std::string> out;
    for (const std::string& m : logs_->Messages(engine::LogType::Exception)) out.push_back(m.substr(0, m.find('\n')));
    return out;
  }

 private:
  std::unique_ptr<engine::LogCapture> logs_;
};

}  // namespace puzzle_testing
