/*
 * Drives SoundManager frame by frame and compares voice indexes, clip names and volumes with exact
 * lists. MakeManager() wakes a manager with known clips, Step() advances clips and tweens, and the
 * helpers turn the voices into text or index lists. The later tests go through the static Sound
 * front, covering its assertions without a manager and its stored switches. The expected volumes
 * follow the tween's curve, which moves fast first and slows towards the target.
 */
#include "platform/sound_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "platform/sound.h"
#include "platform/sound_test_support.h"

namespace Hollyfen {
namespace {

using engine::LogType;
using testing::AssertLines;
using testing::VoiceState;

class SoundManagerTest : public testing::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    logs_ = std::make_unique<engine::LogCapture>();
  }
  void TearDown() override {
    logs_.reset();
    PlatformTest::TearDown();
  }

  // A manager whose authored fields are set before it wakes: "pop" (0.2 s), "theme_a", "theme_b" (10 s).
  static SoundManager* MakeManager(int channels, bool withClips = true) {
    engine::GameObject* go = engine::GameObject::Create("Sounds");
    // Adding the component to an active object would wake it at once, and Init() would see no
    // clips and the default channel count. SetActive(true) below runs Init() with the fields
    // filled in.
    go->SetActive(false);
    auto* manager = go->AddComponent<SoundManager>();
    if (withClips)
      for (auto [name, length] : {std::pair{"pop", 0.2f}, {"theme_a", 10.0f}, {"theme_b", 10.0f}})
        manager->clips.push_back(engine::AudioClip::Register(name, length));
    manager->BGMChannelCount = channels;
    go->SetActive(true);
    return manager;
  }

  // Gives the indexes of the playing voices in ascending order. Every slot must hold a living
  // voice, as the pointers are used unchecked.
  static std::vector<int> Playing(const SoundManager& m) {
    std::vector<int> out;
    for (size_t i = 0; i < m.soundPlayers.size(); ++i)
      if (m.soundPlayers[i]->isPlaying()) out.push_back(static_cast<int>(i));
    return out;
  }

  // Each frame: the channel voice's clip and state.
  std::vector<std::string> Timeline(const SoundManager& m, int frames, float dt) {
    std::vector<std::string> out;
    // Steps before it reads, so the first entry shows the state after one frame, not the starting
    // state. Only voice 0 is followed.
    for (int f = 0; f < frames; ++f) {
      Step(1, dt);
      const engine::AudioSource* voice = m.soundPlayers[0].get();
      out.push_back((voice->clip() ? voice->clip()->name() : std::string("none")) + " " + VoiceState(voice));
    }
    return out;
  }

  engine::LogCapture& logs() { return *logs_; }

 private:
  std::unique_ptr<engine::LogCapture> logs_;
};

TEST_F(SoundManagerTest, EffectsTakeVoicesPastTheMusicChannelsFromTheThirdOn) {
  struct Case {
    int channels;
    std::vector<std::vector<int>> playingAfterEach;  // three plays, the clip running out before the third
    size_t voices;
  };
  // With one channel, the voice at index 1 is handed out once, when it is made; with three, the search
  // starts past them rather than taking a music voice.
  for (const Case& c : {Case{1, {{1}, {1, 2}, {2}}, 3}, Case{3, {{3}, {3, 4}, {3}}, 5}}) {
    SCOPED_TRACE(c.channels);
    // Without the reset, the second case's manager would be refused as a duplicate of the first.
    engine::Engine::Reset();
    SoundManager* m = MakeManager(c.channels);
    ASSERT_EQ(m->soundPlayers.size(), static_cast<size_t>(c.channels));
    std::vector<std::vector<int>> seen;
    m->Play("pop", 1, 1, false);
    seen.push_back(Playing(*m));
    m->Play("pop", 1, 1, false);
    seen.push_back(Playing(*m));
    // Long enough for the 0.2 s clips to run out, so the third play can find an idle voice.
    Step(13);
    m->Play("pop", 1, 1, false);
    seen.push_back(Playing(*m));
    EXPECT_EQ(seen, c.playingAfterEach);
    ASSERT_EQ(m->soundPlayers.size(), c.voices);
    engine::GameObject* root = engine::GameObject::Find(SoundManager::soundsObjectName);
    ASSERT_NE(root, nullptr);
    for (engine::GameObject* voice : root->children()) EXPECT_EQ(voice->name(), "SoundPlayer");
  }
}

TEST_F(SoundManagerTest, WithoutClipsItWarnsAndMakesNoChannelAndUnknownNamesOnlyWarn) {
  SoundManager* bare = MakeManager(1, false);
  EXPECT_EQ(logs().Messages(LogType::Warning),
            std::vector<std::string>{"SoundManager : no audio clips; nothing will play"});
  EXPECT_TRUE(bare->soundPlayers.empty());
  // No channels were made, so this must end in a failed assertion.
  bare->SetBGMVolume(0.5f);
  EXPECT_EQ(AssertLines(logs()),
            std::vector<std::string>{"[ASSERT]_SoundManager_:_SetBGMVolume_-_bgmChannel_is_null"});

  // Clears away the bare manager, so that the one with clips becomes the live one.
  engine::Engine::Reset();
  logs().Clear();
  SoundManager* m = MakeManager(1);
  m->Play("nope", 1, 1, false);
  m->PlayBGM("nope", 1, 0, true, true);
  EXPECT_EQ(logs().Messages(LogType::Warning),
            (std::vector<std::string>{"Can't found audio clip - nope", "Can't found audio clip - nope"}));
  EXPECT_FALSE(m->IsExistSound("nope"));
  EXPECT_TRUE(m->IsExistSound("pop"));
}

TEST_F(SoundManagerTest, AFadedStartOnAnIdleChannelRisesFromSilenceAndTheSamePieceGoesOn) {
  SoundManager* m = MakeManager(1);
  m->PlayBGM("theme_a", 0.8f, 0, true, true);
  EXPECT_EQ(VoiceState(m->soundPlayers[0].get()), "0+");
  // Four steps of 0.125 s span the 0.5 s fade. The volume is 0.8 * (1 - (1 - t)^2): a quarter of
  // the way gives 0.8 * 0.4375 = 0.35, halfway gives 0.8 * 0.75 = 0.6.
  EXPECT_EQ(Timeline(*m, 4, 0.125f),
            (std::vector<std::string>{"theme_a 0.35+", "theme_a 0.6+", "theme_a 0.75+", "theme_a 0.8+"}));

  // Asking for the playing piece at 0.3 must change nothing, with or without a fade.
  for (bool fade : {true, false}) {
    m->PlayBGM("theme_a", 0.3f, 0, true, fade);
    Step(10, 0.1f);
    EXPECT_EQ(VoiceState(m->soundPlayers[0].get()), "0.8+") << fade;
  }
  EXPECT_TRUE(m->IsPlaySound("theme_a"));
}

TEST_F(SoundManagerTest, AFadedChangeOfPieceFadesOutWaitsSwitchesAndFadesIn) {
  SoundManager* m = MakeManager(1);
  // Started without a fade, so the voice is at 0.8 when the change begins.
  m->PlayBGM("theme_a", 0.8f, 0, true, false);
  m->PlayBGM("theme_b", 0.8f, 0, true, true);
  // Frames 1 to 5 fade out as 0.8 * (1 - t)^2, so the first gives 0.8 * 0.64 = 0.51. The pause
  // fills 0.3 s, the clip switches at 0.8 s in frame 8, and frames 9 to 13 rise back to 0.8.
  EXPECT_EQ(Timeline(*m, 13, 0.1f),
            (std::vector<std::string>{"theme_a 0.51+", "theme_a 0.29+", "theme_a 0.13+", "theme_a 0.03+",
                                      "theme_a 0+", "theme_a 0+", "theme_a 0+", "theme_b 0+", "theme_b 0.29+",
                                      "theme_b 0.51+", "theme_b 0.67+", "theme_b 0.77+", "theme_b 0.8+"}));
  m->Stop("theme_b");
  EXPECT_FALSE(m->IsPlaySound("theme_b"));
}

TEST_F(SoundManagerTest, TheStaticFrontAssertsWithoutAManagerAndOtherwiseForwards) {
  const std::vector<std::pair<const char*, std::function<void()>>> calls = {
      {"Play", [] { Sound::Play("pop"); }},
      {"PlayBGM", [] { Sound::PlayBGM("theme_a"); }},
      {"StopBGM", [] { Sound::StopBGM(); }},
      {"StopByName", [] { Sound::StopByName("pop"); }},
      {"Stop", [] { Sound::Stop("pop"); }},
      {"IsPlaySound", [] { EXPECT_FALSE(Sound::IsPlaySound("pop")); }},
      {"SetBGMVolume", [] { Sound::SetBGMVolume(0.5f); }},
  };
  std::vector<std::string> expected;
  for (const auto& [operation, call] : calls) {
    call();
    // AssertLines() returns the messages with underscores for spaces, so the expected text is
    // spelled that way.
    expected.push_back("[ASSERT]_SoundManager_:_" + std::string(operation) + "_-_SoundManager_Instance_is_null");
  }
  EXPECT_EQ(AssertLines(logs()), expected);

  SoundManager* m = MakeManager(1);
  Sound::Play("pop");
  EXPECT_TRUE(Sound::IsPlaySound("pop"));
  Sound::SetEnableSFX(false);
  // The first pop has to end by itself, since turning effects off does not stop it; otherwise the
  // last check could not show that the second Play() was refused.
  Step(13);
  Sound::Play("pop");
  EXPECT_FALSE(m->IsPlaySound("pop"));
}

TEST_F(SoundManagerTest, TurningMusicOffFadesEveryChannelOutAndTheSwitchesAreWrittenEveryTime) {
  SoundManager* m = MakeManager(2);
  Sound::PlayBGM("theme_a", 1, 0, true, false);
  Sound::PlayBGM("theme_b", 1, 1, true, false);
  Sound::SetEnableSFX(true);  // the value it has: written all the same
  // The default of -1 tells a key that was never written from a stored 0 or 1.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Sound.enableSFX", -1), 1);

  Sound::SetEnableBGM(false);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Sound.enableBGM", -1), 0);
  // After 0.4 s of the 0.5 s fade the volume is (1 - 0.8)^2 = 0.04 and both voices still play. The
  // fifth step reaches 0 and runs the callback that stops them, so the "+" disappears.
  Step(4, 0.1f);
  EXPECT_EQ(VoiceState(m->soundPlayers[0].get()) + " " + VoiceState(m->soundPlayers[1].get()), "0.04+ 0.04+");
  Step(1, 0.1f);
  EXPECT_EQ(VoiceState(m->soundPlayers[0].get()) + " " + VoiceState(m->soundPlayers[1].get()), "0 0");
  EXPECT_FALSE(engine::PlayerPrefs::HasUnsavedChanges());
}

}  // namespace
}  // namespace Hollyfen
