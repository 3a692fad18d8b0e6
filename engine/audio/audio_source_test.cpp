/*
 * Drives a source on a game object against the recording backend and checks the recorded lines,
 * the log warnings and isPlaying(). The fixture registers a 0.5 s clip and builds an object with
 * one source before each test. A frame is 1/60 s, so 30 of them last as long as the clip.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/test_support.h"
#include "engine/time.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

class AudioSourceTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AudioClip::Register("pop", 0.5f);
    go = GameObject::Create("voice");
    source = go->AddComponent<AudioSource>();
  }
  const Lines& calls() { return Audio::Recorder()->calls(); }

  GameObject* go = nullptr;
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, EveryCallReachesTheBackend) {
  source->SetVolume(0.5f);  // nothing to tell before the first play
  source->SetClip("pop");
  source->Play();
  // Muting sends volume 0 but keeps the stored 0.5, which the unmute below sends again.
  source->SetMute(true);
  source->SetPitch(2);
  source->SetLoop(true);
  source->SetMute(false);
  source->Stop();
  AudioListener::SetVolume(0.25f);
  // The voice has already stopped, so destruction records a release without a second stop.
  Object::DestroyImmediate(go);
  EXPECT_EQ(calls(), (Lines{"play 1 pop loop=0 volume=0.5 pitch=1", "volume 1 0", "pitch 1 2", "loop 1 1",
                            "volume 1 0.5", "stop 1", "master 0.25", "release 1"}));
  EXPECT_EQ(Audio::Recorder()->liveVoices(), 0);
}

struct PlayingRow {
  const char* name;
  bool loop;
  float pitch;
  float timeScale;
  int frames;
  bool playing;
};

TEST_F(AudioSourceTest, IsPlayingUntilTheClipRunsOut) {
  // At pitch 2, 15 frames use up 0.25 x 2 = 0.5 s of clip; a time scale of 0 does not hold the end
  // back.
  const PlayingRow rows[] = {
      {"just before the end", false, 1, 1, 29, true},
      {"at the end", false, 1, 1, 30, false},
      {"not looped, long after", false, 1, 1, 300, false},
      {"looped", true, 1, 1, 300, true},
      {"twice as fast", false, 2, 1, 15, false},
      {"on unscaled time", false, 1, 0, 30, false},
  };
  for (const PlayingRow& row : rows) {
    // Builds a new source for each row, so no playback carries over from the row before.
    SetUp();
    Time::SetTimeScale(row.timeScale);
    source->SetClip("pop");
    source->SetLoop(row.loop);
    source->SetPitch(row.pitch);
    source->Play();
    EXPECT_TRUE(source->isPlaying()) << row.name;
    Step(row.frames);
    EXPECT_EQ(source->isPlaying(), row.playing) << row.name;
  }
}

TEST_F(AudioSourceTest, AMissingClipWarnsAndPlaysNothing) {
  LogCapture capture;
  source->SetClip("no_such_clip");
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  // Play() returns before it takes a voice, so nothing is recorded.
  EXPECT_TRUE(calls().empty());
  EXPECT_EQ(capture.Messages(LogType::Warning),
            (Lines{"AudioSource: no audio clip named \"no_such_clip\"", "AudioSource.Play: no clip on \"voice\""}));
}

TEST_F(AudioSourceTest, DeactivatingStopsAndAnInactiveSourceDoesNotPlay) {
  LogCapture capture;
  source->SetClip("pop");
  source->SetLoop(true);
  source->Play();
  go->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  // This call ends in the warning counted below and adds no second play line.
  source->Play();
  EXPECT_EQ(calls(), (Lines{"play 1 pop loop=1 volume=1 pitch=1", "stop 1"}));
  EXPECT_EQ(capture.Count(LogType::Warning), 1);
}

TEST_F(AudioSourceTest, AResetForgetsClipsVoicesAndTheMasterVolume) {
  source->SetClip("pop");
  source->Play();
  AudioListener::SetVolume(0.5f);
  // From here on only Audio and the clip registry are read, not the source made before.
  Engine::Reset();
  EXPECT_EQ(AudioClip::Find("pop"), nullptr);
  EXPECT_EQ(AudioListener::volume(), 1);
  EXPECT_TRUE(Audio::Recorder()->calls().empty());
  EXPECT_EQ(Audio::Recorder()->liveVoices(), 0);
}

}  // namespace
}  // namespace engine
