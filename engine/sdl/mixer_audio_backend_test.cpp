/*
 * Checks the mixer backend from the outside: each test installs it, in most cases makes clips and
 * AudioSource objects, and then asks SDL_mixer, the source or the captured log what happened. The
 * SDL_AUDIODRIVER variable decides what Install() meets, so it has to be set before that call. The
 * fixture sets it to the dummy driver, and the last two tests override it to make opening fail.
 * Log captures start after whatever setup they should not count.
 */
#include "engine/sdl/mixer_audio_backend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/test_support.h"

namespace engine::sdl {
namespace {

// SDL's dummy audio driver: a device that takes samples and plays them nowhere.
class MixerTest : public engine::testing::EngineTest {
 protected:
  // The base class sets up after the variable is in place, so a device opened at any later point
  // uses the dummy driver.
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EngineTest::SetUp();
  }
  void TearDown() override {
    EngineTest::TearDown();  // the reset puts the silent backend back, closing the device
    // Two tests choose another driver; this keeps their choice from reaching whatever runs next in
    // the process.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  // Registers a clip under `name`, the name sources later look it up by, and fills it with a sine.
  // At 0.1 radians a sample and 22050 samples a second that is about 351 Hz; two seconds make
  // 44100 samples. The peak of 8000 fits well inside int16_t.
  static std::shared_ptr<AudioClip> Tone(const char* name, float seconds) {
    auto clip = AudioClip::Register(name, seconds);
    std::vector<int16_t> samples(static_cast<size_t>(22050 * seconds));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(8000 * std::sin(i * 0.1));
    clip->SetSamples(std::move(samples), 22050);
    return clip;
  }
};

TEST_F(MixerTest, SourcesPlayAndStopThroughTheMixerAtTheirVolumeTimesTheMaster) {
  MixerAudioBackend* mixer = MixerAudioBackend::Install();
  ASSERT_NE(mixer, nullptr);
  ASSERT_EQ(&Audio::Backend(), static_cast<AudioBackend*>(mixer));
  Tone("pop", 2);
  auto* source = GameObject::Create("Sound")->AddComponent<AudioSource>();
  source->SetClip("pop");
  source->SetVolume(0.5f);
  Audio::SetMasterVolume(0.5f);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  // A volume of -1 asks SDL_mixer for the channel's volume without changing it.
  EXPECT_EQ(Mix_Volume(0, -1), 32);  // 128 x 0.5 x 0.5
  source->SetPitch(1.5f);
  source->Play();  // a resampled copy
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(MixerTest, MoreVoicesThanChannelsGetMoreChannels) {
  MixerAudioBackend* mixer = MixerAudioBackend::Install();
  ASSERT_NE(mixer, nullptr);
  Tone("coin", 1);
  std::vector<AudioSource*> sources;
  // SDL_mixer starts with 8 channels, so 40 sources at once force the backend to allocate more.
  // The clip lasts a second so that the first source is still playing when the last loop looks at
  // it.
  for (int i = 0; i < 40; ++i) {
    auto* s = GameObject::Create("Voice")->AddComponent<AudioSource>();
    s->SetClip("coin");
    s->Play();
    sources.push_back(s);
  }
  EXPECT_GE(mixer->channels(), 40);
  for (AudioSource* s : sources) EXPECT_TRUE(s->isPlaying());
}

TEST_F(MixerTest, AClipWithNothingToPlayWarnsOnceAndStaysSilent) {
  ASSERT_NE(MixerAudioBackend::Install(), nullptr);
  AudioClip::Register("fanfare", 1)->SetFile("sounds/no-such-file.wav");
  auto* source = GameObject::Create("Sound")->AddComponent<AudioSource>();
  source->SetClip("fanfare");
  LogCapture log;
  source->Play();
  // The second Play() must add no line: the comparison below is with the whole list of warnings,
  // so a repeat would fail it.
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(log.Messages(LogType::Warning),
            std::vector<std::string>{"Audio clip \"fanfare\": no file \"sounds/no-such-file.wav\" under the resource folders"});
}

TEST_F(MixerTest, WithoutAnAudioDeviceTheGameRunsSilentWithOneWarning) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  LogCapture log;
  EXPECT_EQ(MixerAudioBackend::Install(), nullptr);
  // An assertion that stops the test, because the next line indexes the first message.
  ASSERT_EQ(log.Count(LogType::Warning), 1);
  EXPECT_NE(log.Messages(LogType::Warning)[0].find("the game runs silent"), std::string::npos);
  EXPECT_NE(Audio::Recorder(), nullptr);  // sources still work, silently
}

// ALSA without a device to open writes its own lines to stderr; our one warning is all the player sees.
TEST_F(MixerTest, TheSoundLibrarysOwnComplaintsStayOffTheConsole) {
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  setenv("AUDIODEV", "gleamwhirl-no-such-device", 1);
  LogCapture log;
  ::testing::internal::CaptureStderr();
  MixerAudioBackend* mixer = MixerAudioBackend::Install();
  const std::string console = ::testing::internal::GetCapturedStderr();
  // TearDown() restores only SDL_AUDIODRIVER, so this variable is cleared here or later tests
  // would inherit it.
  unsetenv("AUDIODEV");
  EXPECT_EQ(mixer, nullptr);
  EXPECT_EQ(console, "");
  EXPECT_EQ(log.Count(LogType::Warning), 1);
}

}  // namespace
}  // namespace engine::sdl
