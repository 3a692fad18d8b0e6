/*
 * Checks observers against real audio sources: two follow the effects switch and one the music
 * switch, while the rate and both switches change. Levels turns the sources into one string, so
 * each step compares them all at once. The steps build on each other, since the rate of 0.5 set
 * first stays in force to the end.
 */
#include "platform/audio_observer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/test_support.h"
#include "platform/sound_test_support.h"

namespace Hollyfen {
namespace {

using AudioObserverTest = engine::testing::EngineTest;

// Assembles the object while inactive, so that the volume and the sfx choice are in place before
// it is activated.
engine::AudioSource* Source(const std::string& name, float volume, bool sfx) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->SetActive(false);
  auto* source = go->AddComponent<engine::AudioSource>();
  source->SetVolume(volume);
  go->AddComponent<AudioObserver>()->sfx = sfx;
  go->SetActive(true);
  return source;
}

// Joins entries with spaces and marks a muted source with a trailing "m", as in "fx1=0m
// music=0.3".
std::string Levels(std::initializer_list<engine::AudioSource*> sources) {
  std::string out;
  for (engine::AudioSource* s : sources)
    out += (out.empty() ? "" : " ") + s->gameObject()->name() + "=" + testing::VoiceState(s) + (s->mute() ? "m" : "");
  return out;
}

TEST_F(AudioObserverTest, EachObserverFollowsTheRateAndItsOwnSwitch) {
  engine::AudioSource* fx1 = Source("fx1", 0.8f, true);
  engine::AudioSource* music = Source("music", 0.6f, false);
  engine::GameObject* fx2Object = engine::GameObject::Create("fx2");
  auto* fx2 = fx2Object->AddComponent<engine::AudioSource>();
  fx2->SetVolume(0.4f);
  AudioObserver* registered = AudioSourceExtensionsForAudioObserver::RegisterAudioObserver(*fx2);
  // Registering a second time must return the same observer, not add another.
  EXPECT_EQ(AudioSourceExtensionsForAudioObserver::RegisterAudioObserver(*fx2), registered);
  int rateEvents = 0;
  AudioObserver::onChangeVolumeRate().Add([&] { ++rateEvents; });

  AudioObserver::SetVolume(0.5f);
  // Base volumes 0.8, 0.4 and 0.6 times the rate 0.5.
  EXPECT_EQ(Levels({fx1, fx2, music}), "fx1=0.4 fx2=0.2 music=0.3");
  AudioObserver::SetVolume(0.5f);  // the rate it has: nothing raised
  EXPECT_EQ(rateEvents, 1);
  AudioObserver::SetSFX(false);
  EXPECT_EQ(Levels({fx1, fx2, music}), "fx1=0m fx2=0m music=0.3");
  AudioObserver::SetBGM(false);
  AudioObserver::SetSFX(true);
  // The effects return to their earlier levels, which shows that muting at 0 did not lose the base
  // volumes.
  EXPECT_EQ(Levels({fx1, fx2, music}), "fx1=0.4 fx2=0.2 music=0m");

  const size_t subscribers = AudioObserver::onChangeSFX().size();
  engine::Object::DestroyImmediate(fx2Object);
  // Exactly one subscriber leaves with the destroyed object.
  EXPECT_EQ(AudioObserver::onChangeSFX().size(), subscribers - 1);
  AudioObserver::SetSFX(false);
  EXPECT_EQ(Levels({fx1, music}), "fx1=0m music=0m");
}

}  // namespace
}  // namespace Hollyfen
