/*
 * Runs the mixer backend against SDL's dummy driver and against a driver name that does not exist,
 * so no sound hardware is needed. The fixture saves SDL_AUDIODRIVER and restores it afterwards.
 * Each test sets the driver before it builds the backend, because the constructor opens the
 * device.
 */
#include "engine/audio/sdl_mixer_backend.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/wav_file.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/test_support.h"

namespace engine {
namespace {

// A sine of amplitude 8000, well inside 16 bits; 0.5 s at 22050 Hz gives 11025 samples.
std::vector<int16_t> Tone(float seconds, int rate) {
  std::vector<int16_t> s(static_cast<size_t>(seconds * static_cast<float>(rate)));
  for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<int16_t>(8000 * std::sin(0.05 * static_cast<double>(i)));
  return s;
}

// SDL's audio driver is chosen by the environment; each test names the one it needs.
class SdlMixerBackendTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Stays empty when the variable is unset, so that TearDown() removes it again instead of
    // leaving the test's driver behind.
    if (const char* d = std::getenv("SDL_AUDIODRIVER")) saved_ = d;
  }
  void TearDown() override {
    if (saved_)
      ::setenv("SDL_AUDIODRIVER", saved_->c_str(), 1);
    else
      ::unsetenv("SDL_AUDIODRIVER");
    EngineTest::TearDown();
  }
  static void UseDriver(const char* name) { ::setenv("SDL_AUDIODRIVER", name, 1); }

 private:
  std::optional<std::string> saved_;
};

TEST_F(SdlMixerBackendTest, VoicesPlayOnTheirOwnMixerChannelsAtTheirVolumeTimesTheMaster) {
  UseDriver("dummy");
  LogCapture logs;
  SdlMixerBackend mixer;
  ASSERT_TRUE(mixer.audible());

  // More voices than the mixer starts with: the channels grow with them.
  std::vector<AudioBackend::Voice> voices;
  for (int i = 0; i < 40; ++i) voices.push_back(mixer.CreateVoice());
  // The count doubles from 16 to 32 to 64 on the way to 40 voices.
  EXPECT_GE(mixer.allocatedChannels(), 40);

  auto synthesised = AudioClip::Register("tone", 0);
  // The clip was registered with length 0; its samples set it to 0.5 s.
  synthesised->SetSamples(Tone(0.5f, 22050), 22050);
  // The process id keeps runs side by side out of each other's folder.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("gw-mixer-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "sounds");
  {
    const auto wav = WavFile::Encode(Tone(0.5f, 11025), 11025);
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // mixer loads it.
    std::ofstream(dir / "sounds" / "beep.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
  }
  Resources::SetRoots({dir.string()});
  auto fromFile = AudioClip::Register("beep", 0.5f);
  fromFile->SetFile("sounds/beep.wav");

  const AudioBackend::Voice last = voices.back();
  mixer.SetMasterVolume(0.5f);
  mixer.Play(last, *synthesised, true, 0.5f, 1.0f);
  EXPECT_TRUE(mixer.IsPlaying(last));
  EXPECT_EQ(mixer.ChannelVolume(last), 32);  // 0.5 x 0.5 of 128
  mixer.SetMasterVolume(1.0f);
  EXPECT_EQ(mixer.ChannelVolume(last), 64);
  mixer.Play(voices[0], *fromFile, false, 1.0f, 1.0f);
  EXPECT_TRUE(mixer.IsPlaying(voices[0]));
  // One chunk was made from samples and one from the file.
  EXPECT_EQ(mixer.loadedClips(), 2);

  mixer.Stop(last);
  mixer.ReleaseVoice(voices[0]);
  EXPECT_FALSE(mixer.IsPlaying(last));
  EXPECT_FALSE(mixer.IsPlaying(voices[0]));
  EXPECT_EQ(mixer.CreateVoice(), voices[0]);  // a released voice is handed out again
  // A clip that failed to load would have warned.
  EXPECT_EQ(logs.Count(LogType::Warning), 0);
  std::filesystem::remove_all(dir);
}

TEST_F(SdlMixerBackendTest, WithoutADeviceItRunsSilentAfterOneWarningAndVoicesEndWithTheirClips) {
  UseDriver("no-such-driver");
  LogCapture logs;
  SdlMixerBackend mixer;
  EXPECT_FALSE(mixer.audible());
  ASSERT_EQ(logs.Count(LogType::Warning), 1);
  EXPECT_TRUE(logs.Contains(LogType::Warning, "the game runs silent"));

  // It has no file and no samples: silent playback needs the length alone.
  auto clip = AudioClip::Register("short", 0.1f);
  const AudioBackend::Voice once = mixer.CreateVoice();
  const AudioBackend::Voice looped = mixer.CreateVoice();
  mixer.Play(once, *clip, false, 1, 1);
  mixer.Play(looped, *clip, true, 1, 1);
  EXPECT_EQ(mixer.ChannelVolume(once), -1);
  Step(5);  // 0.083 s
  EXPECT_TRUE(mixer.IsPlaying(once));
  // 7 frames of 1/60 s make about 0.117 s.
  Step(2);  // past 0.1 s
  EXPECT_FALSE(mixer.IsPlaying(once));
  EXPECT_TRUE(mixer.IsPlaying(looped));
  mixer.Stop(looped);
  EXPECT_FALSE(mixer.IsPlaying(looped));
  // Without a device no chunk is looked up, so a clip without sound adds no warning of its own.
  EXPECT_EQ(logs.Count(LogType::Warning), 1);
}

}  // namespace
}  // namespace engine
