/*
 * Drives the sound classes mostly through HFSoundHelper, stepping engine time by hand and then
 * reading voices, logs and stored keys. A voice string gives the volume, followed by "+" while the
 * engine plays the voice, so "0+" is a silent voice still running and "1" is one turned up without
 * being started. The helper loads its state on first use, so whatever prepares the store or the
 * settings has to come before the first helper call that should see it.
 */
#include "platform/hf_sound.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_listener.h"
#include "engine/game_object.h"
#include "engine/player_prefs.h"
#include "engine/tween/tween_manager.h"
#include "platform/dummy_ext.h"
#include "platform/haptic_helper.h"
#include "platform/hf_sound_helper.h"
#include "platform/native_interface.h"
#include "platform/sound_test_support.h"
#include "sdk/haptics.h"

namespace Hollyfen {
namespace {

using engine::LogType;
using testing::AssertLines;
using testing::SoundTest;
using testing::VoiceState;

std::vector<std::string> VoiceNames() {
  std::vector<std::string> out;
  // Find must not return null here, so clips have to be registered and a helper call made first.
  // The expected name lists depend on the children coming in creation order.
  for (engine::GameObject* voice : engine::GameObject::Find(HFSound::soundParentName)->children())
    out.push_back(voice->name());
  return out;
}

// ---- Effects and voice caps ----

struct CapCase {
  const char* what;
  int cap;
  bool warnOnSkip;
  int plays;
  std::vector<std::string> voices;
  std::vector<std::string> warnings;
};

class VoiceCapTest : public SoundTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(VoiceCapTest, OverlappingPlaysOfOneClip) {
  const CapCase& c = GetParam();
  // Has to precede the first helper call, because HFSound keeps the settings it loads then.
  RegisterSettings(c.warnOnSkip);
  HFSoundHelper::SetMaxChannelForClip("pop", c.cap);
  for (int i = 0; i < c.plays; ++i) HFSoundHelper::Play("pop");  // each while the others still sound

  EXPECT_EQ(VoiceNames(), c.voices);
  EXPECT_EQ(logs().Messages(LogType::Warning), c.warnings);
  int sounding = 0;
  for (const auto& v : Clip("pop").sources) sounding += v->isPlaying();
  EXPECT_EQ(sounding, static_cast<int>(c.voices.size()));
}

// The generated names use only the cap and warnOnSkip, and googletest requires them to be unique:
// a second capped case with the same flag needs a new naming rule.
INSTANTIATE_TEST_SUITE_P(
    Caps, VoiceCapTest,
    ::testing::Values(
        CapCase{"capped at 3 drops the fourth play with a warning", 3, true, 4, {"pop_0", "pop_1", "pop_2"},
                {"HFSoundHelper : ChannelCount(3) for clip[pop] exceeded. skipping.."}},
        CapCase{"capped at 3 drops it silently without warnOnSkip", 3, false, 4, {"pop_0", "pop_1", "pop_2"}, {}},
        CapCase{"uncapped grows one voice per overlapping play", 0, true, 5,
                {"pop_0", "pop_1", "pop_2", "pop_3", "pop_4"}, {}}),
    [](const auto& info) { return std::string(info.param.cap ? (info.param.warnOnSkip ? "Warned" : "Silent") : "Uncapped"); });

TEST_F(SoundTest, ACapMakesItsVoicesAtOnceSoABurstCreatesNothingAndEndedVoicesAreReused) {
  HFSoundHelper::SetMaxChannelForClip("pop", 20);
  ASSERT_EQ(VoiceNames().size(), 20u);
  // Counted after the cap, so the 20 voices are part of the baseline and any growth would come
  // from playing.
  const size_t objects = engine::Engine::Get().objectCount();
  for (int i = 0; i < 21; ++i) HFSoundHelper::Play("pop");
  EXPECT_EQ(engine::Engine::Get().objectCount(), objects);
  EXPECT_EQ(logs().Count(LogType::Warning), 1);  // the 21st

  Step(13);  // past the clip's 0.2 s: every voice is free again
  // Drops the warning of the 21st play, so the zero below speaks for the reuse alone.
  logs().Clear();
  HFSoundHelper::Play("pop");
  EXPECT_EQ(VoiceState(Clip("pop").sources[0].get()), "1+");
  EXPECT_EQ(logs().Count(LogType::Warning), 0);
  EXPECT_EQ(engine::Engine::Get().objectCount(), objects);
}

// ---- Music ----

class MusicTest : public SoundTest {
 protected:
  // Each frame of 0.1 s: the first voice of each piece, its volume and "+" while the engine plays it.
  std::vector<std::string> Timeline(int frames, const std::vector<std::string>& clips) {
    std::vector<std::string> out;
    for (int f = 1; f <= frames; ++f) {
      Step(1, 0.1f);
      std::string line = std::to_string(f);
      for (const std::string& c : clips) line += " " + c + "=" + First(c);
      out.push_back(line);
    }
    return out;
  }
};

TEST_F(MusicTest, AFadedChangeFadesTheOldPieceOutWaitsStartsTheNewOneAndStopsTheOld) {
  // The first piece on a channel has nothing to fade out: it starts inside the call.
  HFSoundHelper::PlayBGM("theme_a", 0, true, true);
  EXPECT_EQ(First("theme_a"), "1+");
  // One second outlasts the 0.5 s fade-in, so no fade is running at the change below.
  Step(10, 0.1f);

  // The fade-out values follow (1 - t / 0.5) squared: 0.1 s gives 0.8 * 0.8 = 0.64 and 0.2 s gives
  // 0.36. Frames 1 to 5 fade, 6 to 8 wait, and B starts as the gap ends in frame 8. Its own 0.5 s
  // step then runs to frame 13, where A loses its "+".
  HFSoundHelper::PlayBGM("theme_b", 0, true, true);
  // Out over 0.5 s (the default ease), a 0.3 s gap, B starts at full volume (so its 0.5 s fade-in
  // has nothing to do), then A stops.
  EXPECT_EQ(Timeline(14, {"theme_a", "theme_b"}),
            (std::vector<std::string>{"1 theme_a=0.64+ theme_b=0", "2 theme_a=0.36+ theme_b=0",
                                      "3 theme_a=0.16+ theme_b=0", "4 theme_a=0.04+ theme_b=0",
                                      "5 theme_a=0+ theme_b=0", "6 theme_a=0+ theme_b=0", "7 theme_a=0+ theme_b=0",
                                      "8 theme_a=0+ theme_b=1+", "9 theme_a=0+ theme_b=1+",
                                      "10 theme_a=0+ theme_b=1+", "11 theme_a=0+ theme_b=1+",
                                      "12 theme_a=0+ theme_b=1+", "13 theme_a=0 theme_b=1+",
                                      "14 theme_a=0 theme_b=1+"}));
  EXPECT_TRUE(HFSoundHelper::IsPlaying("theme_b"));
  EXPECT_FALSE(HFSoundHelper::IsPlaying("theme_a"));
}

TEST_F(MusicTest, AChangeDuringAFadeEndsThatFadeAtOnceWithoutItsRemainingSteps) {
  HFSoundHelper::PlayBGM("theme_a", 0, true, false);
  HFSoundHelper::PlayBGM("theme_b", 0, true, true);
  // Three frames into the fade-out A stands at 0.4 * 0.4 = 0.16, and B has not started.
  Step(3, 0.1f);
  ASSERT_EQ(First("theme_a"), "0.16+");

  HFSoundHelper::PlayBGM("theme_c", 0, true, true);
  // The first fade jumped to its end: A silent, B's volume up, but B was never started and A's stop
  // step was skipped. The new fade then runs from B (which holds the channel) to C.
  EXPECT_EQ(First("theme_a") + " " + First("theme_b") + " " + First("theme_c"), "0+ 1 0");
  // B is silent but its volume is 1, so it counts as playing and gets the full fade-out and gap; C
  // therefore starts in frame 8 and not at once.
  EXPECT_EQ(Timeline(13, {"theme_b", "theme_c"}),
            (std::vector<std::string>{"1 theme_b=0.64 theme_c=0", "2 theme_b=0.36 theme_c=0",
                                      "3 theme_b=0.16 theme_c=0", "4 theme_b=0.04 theme_c=0",
                                      "5 theme_b=0 theme_c=0", "6 theme_b=0 theme_c=0", "7 theme_b=0 theme_c=0",
                                      "8 theme_b=0 theme_c=1+", "9 theme_b=0 theme_c=1+", "10 theme_b=0 theme_c=1+",
                                      "11 theme_b=0 theme_c=1+", "12 theme_b=0 theme_c=1+",
                                      "13 theme_b=0 theme_c=1+"}));
}

TEST_F(MusicTest, StoppingFadesOverTheGivenTimeOrStopsAtOnceAndOddChannelsChangeNothing) {
  HFSoundHelper::StopBGMAll(true);  // a fresh start: no channel yet
  HFSoundHelper::PlayBGM("theme_a", 0, true, false);
  HFSoundHelper::PlayBGM("theme_b", 2, true, false);  // channel 1 stays empty
  HFSoundHelper::StopBGM(7, true, 0.5f);              // beyond the list
  HFSoundHelper::StopBGM(1, true, 0.5f);              // no clip: a failed assertion without a message
  // Channel 1 alone accounts for it: 7 lies outside the three entries and returns before the
  // assertion.
  ASSERT_EQ(logs().Count(LogType::Exception), 1);
  EXPECT_TRUE(logs().Messages(LogType::Exception)[0].starts_with("[ASSERT]_"));

  // Half of 0.2 s gives 0.5 * 0.5 = 0.25; the second frame reaches 0 and runs the stop in the same
  // step, so the "+" goes too.
  HFSoundHelper::StopBGM(0, true, 0.2f);
  HFSoundHelper::StopBGM(2, false, 0.5f);
  EXPECT_EQ(First("theme_b"), "0");
  EXPECT_EQ(Timeline(3, {"theme_a"}),
            (std::vector<std::string>{"1 theme_a=0.25+", "2 theme_a=0", "3 theme_a=0"}));
  HFSoundHelper::StopBGM(0, true, 0.5f);  // not playing: nothing
  // The early return comes before a sequence is made, so no tween carries the channel's id.
  EXPECT_FALSE(engine::TweenManager::IsTweeningId("BGM_Fade_0"));
}

TEST_F(MusicTest, AnUnknownPieceKeepsTheOldMusicAndTheDevicesOwnMusicIsLeftAlone) {
  HFSoundHelper::PlayBGM("theme_a", 0, true, true);
  // The lookup fails before the channel entry or the running fade is touched. Both the assertion
  // and PlayBGM's own error are logged.
  HFSoundHelper::PlayBGM("no_such_theme", 0, true, true);
  EXPECT_EQ(AssertLines(logs()), std::vector<std::string>{"[ASSERT]_Can't_found_audio_clip_-_no_such_theme"});
  EXPECT_EQ(logs().Messages(LogType::Error),
            std::vector<std::string>{"HFSound.PlayBGM fail : clip not found no_such_theme"});
  Step(20, 0.1f);
  EXPECT_EQ(First("theme_a"), "1+");

  class MusicPlayingDevice : public DummyExt {
   public:
    bool IsMusicPlaying() override { return true; }
  };
  NativeInterface::SetImplementation(std::make_unique<MusicPlayingDevice>());
  // The device is asked before the lookup, so B gets no voice and A is not stopped, even without a
  // fade.
  HFSoundHelper::PlayBGM("theme_b", 0, true, false);
  EXPECT_EQ(First("theme_a"), "1+");
  EXPECT_TRUE(Clip("theme_b").sources.empty());
}

TEST_F(MusicTest, VolumesReachEffectsAndMusicSeparatelyAndPitchReachesEveryVoice) {
  HFSoundHelper::PlayBGM("theme_a", 0, true, false);
  HFSoundHelper::Play("pop");
  HFSoundHelper::Play("pop");
  HFSoundHelper::SetVolumeSFX(0.5f);
  // Set after the effect volume, so pop still at 0.5 shows that the music volume passed it by.
  HFSoundHelper::SetVolumeBGM(0.25f);
  EXPECT_EQ(First("theme_a"), "0.25+");
  EXPECT_EQ(VoiceState(Clip("pop").sources[1].get()), "0.5+");
  EXPECT_FLOAT_EQ(HFSound::Instance()->VolumeOfBGM(), 0.25f);

  HFSound::Instance()->SetPitch("pop", 2.0f, false);
  EXPECT_FLOAT_EQ(Clip("pop").sources[1]->pitch(), 2.0f);
  HFSound::Instance()->SetPitch("pop", 1.5f, true);  // the first voice, over 0.5 s
  Step(5, 0.1f);
  EXPECT_FLOAT_EQ(Clip("pop").sources[0]->pitch(), 1.5f);
  EXPECT_FLOAT_EQ(Clip("pop").sources[1]->pitch(), 2.0f);
}

// ---- Stored switches and volumes ----

TEST_F(SoundTest, SwitchesAndVolumesAreStoredOnlyWhenTheyChangeAndSurviveAKilledRun) {
  HFSoundHelper::SetEnableSFX(true);  // already on: nothing written
  HapticHelper::SetEnableHaptic(true);
  HFSoundHelper::SetVolumeMaster(1.0f);
  // Setting the value already held returns before the store is touched, so not even a default gets
  // written.
  for (const char* key : {"Sound.enableSFX", "Haptic.enableHaptic", "Sound.volumeMaster"})
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(key)) << key;

  HFSoundHelper::SetEnableSFX(false);
  HFSoundHelper::SetEnableBGM(false);
  HapticHelper::SetEnableHaptic(false);
  HFSoundHelper::SetVolumeMaster(0.5f);
  HFSoundHelper::SetVolumeSFX(0.25f);
  HFSoundHelper::SetVolumeBGM(0.75f);
  EXPECT_FLOAT_EQ(engine::Audio::masterVolume(), 0.5f);
  EXPECT_FALSE(engine::PlayerPrefs::HasUnsavedChanges());  // each change flushed at once

  NextRun(false);
  RegisterSettings();
  // A default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Sound.enableSFX", -1), 0);
  EXPECT_FALSE(HFSoundHelper::EnableSFX());
  EXPECT_FALSE(HFSoundHelper::EnableBGM());
  EXPECT_FALSE(HapticHelper::EnableHaptic());
  EXPECT_FLOAT_EQ(HFSoundHelper::VolumeSFX(), 0.25f);
  EXPECT_FLOAT_EQ(HFSoundHelper::VolumeBGM(), 0.75f);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.5f);  // applied on first use
}

TEST_F(SoundTest, ASwitchIsOnOnlyWhenExactlyOneIsStored) {
  struct Case {
    const char* what;
    std::optional<int> stored;
    bool on;
  };
  for (const Case& c : {Case{"missing", std::nullopt, true}, Case{"1", 1, true}, Case{"0", 0, false},
                        Case{"2", 2, false}, Case{"-1", -1, false}}) {
    SCOPED_TRACE(c.what);
    // The switches are cached on first use, so each case needs fresh state before the store is
    // changed.
    NextRun(false);
    for (const char* key : {"Sound.enableSFX", "Sound.enableBGM", "Haptic.enableHaptic"}) {
      if (c.stored)
        engine::PlayerPrefs::SetInt(key, *c.stored);
      else
        engine::PlayerPrefs::DeleteKey(key);
    }
    EXPECT_EQ(HFSoundHelper::EnableSFX(), c.on);
    EXPECT_EQ(HFSoundHelper::EnableBGM(), c.on);
    EXPECT_EQ(HapticHelper::EnableHaptic(), c.on);
  }
}

TEST_F(MusicTest, TurningMusicOffFadesItOutAndOffMusicIsNotStarted) {
  HFSoundHelper::PlayBGM("theme_a", 0, true, false);
  HFSoundHelper::SetEnableBGM(false);
  Step(5, 0.1f);
  EXPECT_EQ(First("theme_a"), "0");
  HFSoundHelper::PlayBGM("theme_b", 0, true, false);
  // Dropped by the helper's switch before HFSound is reached, so not even an idle voice is made.
  EXPECT_TRUE(Clip("theme_b").sources.empty());
  HFSoundHelper::SetEnableBGM(true);  // starts nothing by itself
  EXPECT_EQ(First("theme_a"), "0");
}

// ---- The haptic of the button sound ----

struct HapticCase {
  const char* clip;
  bool effects;
  bool haptics;
  int taps;
  // Expected of IsPlaying, which is false both for a clip kept quiet by the switch and for an
  // unknown name.
  bool sounds;
};

class ButtonHapticTest : public SoundTest, public ::testing::WithParamInterface<HapticCase> {};

TEST_P(ButtonHapticTest, OnlyTheExactButtonClipTapsAndOnlyWithHapticsOn) {
  const HapticCase& c = GetParam();
  HFSoundHelper::SetEnableSFX(c.effects);
  HapticHelper::SetEnableHaptic(c.haptics);
  HFSoundHelper::Play(c.clip);
  EXPECT_EQ(sdk::Haptics::SelectionCount(), c.taps);
  EXPECT_EQ(HFSoundHelper::IsPlaying(c.clip), c.sounds);
}

// The second row shows that the tap ignores the effects switch, the third that sound ignores the
// haptics switch, and the fourth that the name match is case-sensitive: that spelling is no
// registered clip either, so nothing sounds.
INSTANTIATE_TEST_SUITE_P(Clips, ButtonHapticTest,
                         ::testing::Values(HapticCase{"common_button", true, true, 1, true},
                                           HapticCase{"common_button", false, true, 1, false},
                                           HapticCase{"common_button", true, false, 0, true},
                                           HapticCase{"Common_Button", true, true, 0, false},
                                           HapticCase{"pop", true, true, 0, true}));

// ---- Without settings ----

using NoSoundSettingsTest = testing::PlatformTest;

TEST_F(NoSoundSettingsTest, EveryPlayIsAMissingClipAndNothingIsMade) {
  engine::LogCapture logs;
  HFSoundHelper::Play("pop");
  HFSoundHelper::PlayBGM("theme_a", 0, true, true);
  EXPECT_FALSE(HFSoundHelper::IsPlaying("pop"));
  // One line per lookup: Play, PlayBGM and IsPlaying each search the empty table once. PlayBGM's
  // own error does not appear among the assertion lines.
  EXPECT_EQ(AssertLines(logs), (std::vector<std::string>{"[ASSERT]_Can't_found_audio_clip_-_pop",
                                                         "[ASSERT]_Can't_found_audio_clip_-_theme_a",
                                                         "[ASSERT]_Can't_found_audio_clip_-_pop"}));
  // Initialize returns on an empty clip list before it makes the parent.
  EXPECT_EQ(engine::GameObject::Find(HFSound::soundParentName), nullptr);
}

}  // namespace
}  // namespace Hollyfen
