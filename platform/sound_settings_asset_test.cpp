/*
 * Checks the sound settings asset against real files at three depths: the built clips as decoded
 * samples, a small made-up folder with faults in it, and playback through the mixer. Each test
 * relies on the loader running when HFSound::Instance() first needs the asset, so roots,
 * registration and log capture have to be in place before that call.
 */
#include "platform/sound_settings_asset.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/sdl/mixer_audio_backend.h"
#include "engine/audio/wav_file.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "platform/hf_sound.h"
#include "platform/hf_sound_helper.h"
#include "platform/platform_test_fixture.h"

namespace Hollyfen {
namespace {

using engine::LogType;

// Every clip the game's screens, popups and puzzle play, by the names they use.
const std::vector<std::string> kEffects = {
    "common_button", "popup_in", "popup_out", "popup_outofmoves", "common_getcoin",
    "bubble_shoot", "bubble_bounce", "bubble_join", "bubble_beam", "bubble_switch",
    "bubble_pop1", "bubble_magic", "bubble_fire", "bubble_lightning", "bubble_fall", "bubble_ice",
    "clear_bubbles1", "clear_bubbles2", "clear_bubbles3", "clear_bubbles4", "clear_bubbles5", "clear_bubbles6",
    "27_item rainbow paint", "play_star1", "play_star2", "play_star3", "play_progress", "54_common fill",
    "16_charging Booster max", "play_ready", "play_clear", "play_fail", "play_10move",
    "reward_get", "reward_spin", "item_fire", "item_lightning", "item_rainbow", "item_firecracker",
    "clear_star1", "clear_star2", "clear_star3", "clear_highscore", "clear_gift",
};
constexpr const char* kTheme = "bg_maintheme";

class SoundSettingsAssetTest : public testing::PlatformTest {
 protected:
  // Registers the real loader, so these tests read clips from files and not from made-up settings.
  void SetUp() override {
    PlatformTest::SetUp();
    RegisterSoundSettingsAsset();
  }
};

TEST_F(SoundSettingsAssetTest, EveryClipTheGamePlaysIsAShortAudibleSoundAndTheThemeIsLong) {
  engine::LogCapture logs;
  HFSound* sound = HFSound::Instance();
  sound->Initialize();
  // Each clip the loader leaves out costs a warning, so zero means the whole list was read.
  EXPECT_EQ(logs.Count(LogType::Warning), 0);

  std::vector<std::string> names = kEffects;
  names.push_back(kTheme);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    auto it = sound->clipDic.find(name);
    ASSERT_NE(it, sound->clipDic.end());
    const engine::AudioClip& clip = *it->second->clip;
    auto bytes = engine::Resources::LoadBytes(clip.file());
    ASSERT_TRUE(bytes);
    auto pcm = engine::WavFile::Decode(*bytes);
    ASSERT_TRUE(pcm);
    EXPECT_FLOAT_EQ(clip.length(), pcm->seconds());
    // The theme has to last at least 8 s, while an effect must lie between 0.03 s and 2 s.
    if (name == kTheme)
      EXPECT_GE(clip.length(), 8.0f);
    else
      EXPECT_TRUE(clip.length() >= 0.03f && clip.length() <= 2.0f) << clip.length();
    int peak = 0;
    // Widened to int first, because the magnitude of -32768 does not fit in 16 bits.
    for (int16_t s : pcm->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 8000);       // clearly audible
    EXPECT_LT(peak, 32767);      // never clipped
  }
}

TEST_F(SoundSettingsAssetTest, AMissingListOrFileIsAWarningAndTheRestStillPlays) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("gw-sounds-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "sounds");
  engine::Resources::SetRoots({dir.string()});
  engine::LogCapture logs;
  // Triggers the load while the folder is still empty, which gives the warning about the list.
  HFSound::Instance();
  EXPECT_EQ(logs.Messages(LogType::Warning),
            std::vector<std::string>{"HFSound: no clip list \"sounds/index.txt\"; the game plays no sound"});

  // One list covers three cases: a CRLF line whose file does not exist, a blank line to skip, and
  // a good clip. The temporary stream closes at the end of the statement, so the list is complete
  // on disk before it is read.
  std::ofstream(dir / "sounds" / "index.txt") << "ghost\r\n\nbeep\n";
  {
    // 2205 samples at 22050 a second make a 0.1 s tone; no frame is stepped before IsPlaying() is
    // asked, so it cannot have run out.
    const auto wav = engine::WavFile::Encode(std::vector<int16_t>(2205, 9000), 22050);
    std::ofstream(dir / "sounds" / "beep.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
  }
  // The empty settings from the first load must go before the new list can be read; roots and
  // registration are then set up again.
  engine::Engine::Reset();
  engine::Resources::SetRoots({dir.string()});
  RegisterSoundSettingsAsset();
  logs.Clear();
  HFSoundHelper::Play("beep");
  EXPECT_EQ(logs.Messages(LogType::Warning),
            std::vector<std::string>{
                "HFSound: sound file \"sounds/ghost.wav\" for clip \"ghost\" is missing or unreadable; the clip is left out"});
  EXPECT_TRUE(HFSoundHelper::IsPlaying("beep"));
  std::filesystem::remove_all(dir);
}

// The whole path a player hears: the built clips, through SDL2_mixer on SDL's dummy driver.
TEST_F(SoundSettingsAssetTest, TheGameClipsPlayThroughTheMixer) {
  std::optional<std::string> driver;
  // Copied into a string, since the pointer from getenv may not survive the setenv below.
  if (const char* d = std::getenv("SDL_AUDIODRIVER")) driver = d;
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string error;
  // SDL picks its driver when audio is opened, so the variable has to be set before this.
  auto mixer = engine::sdl::MixerAudioBackend::Open(&error);
  ASSERT_TRUE(mixer) << error;
  // Ownership moves to Audio below; this plain pointer is for the count check and must not be used
  // once the backend is replaced.
  engine::sdl::MixerAudioBackend* live = mixer.get();
  engine::Audio::SetBackend(std::move(mixer));

  engine::LogCapture logs;
  for (const std::string& name : kEffects) HFSoundHelper::Play(name);
  HFSoundHelper::PlayBGM(kTheme, 0, true, false);
  // A second loop, so every effect has been started before the first is checked and all of them
  // must be sounding together.
  for (const std::string& name : kEffects) EXPECT_TRUE(HFSoundHelper::IsPlaying(name)) << name;
  auto& theme = *HFSound::Instance()->clipDic.at(kTheme);
  EXPECT_TRUE(theme.sources[0]->isPlaying());
  // Each effect name occurs once in the list, so 44 effects and the theme make 45 loaded clips.
  EXPECT_EQ(live->loadedClips(), static_cast<int>(kEffects.size()) + 1);
  EXPECT_EQ(logs.Count(LogType::Warning), 0);

  HFSoundHelper::StopBGM(0, false, 0);
  HFSoundHelper::StopAll();
  EXPECT_FALSE(theme.sources[0]->isPlaying());
  // Takes the mixer out before the driver variable is put back.
  engine::Audio::SetBackend(nullptr);
  // A variable that was not set before is removed, not left empty, so later tests find the
  // environment as it was.
  if (driver)
    ::setenv("SDL_AUDIODRIVER", driver->c_str(), 1);
  else
    ::unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace Hollyfen
