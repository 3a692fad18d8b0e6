/*
 * Checks the life of a particle system from start to last particle, where its burst leaves from,
 * how stopping and playing reach children, and that its colours vary without touching the game's
 * random sequence. The tests advance frames with Step and read the system's state, or the items of
 * a headless frame. OneShot supplies a short system that is already playing when it is returned.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/render/headless_render_backend.h"
#include "engine/test_support.h"

namespace engine {
namespace {

class ParticleSystemTest : public testing::EngineTest {
 protected:
  ParticleSystem* OneShot(GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create("Smoke", parent);
    // Inactive during setup, so it is the activation below that plays the system, with its
    // settings in place.
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main().loop = false;
    ps->main().duration = 0.5f;
    ps->main().startLifetime = 0.25f;
    ps->emission().rateOverTime = 40;
    go->SetActive(true);
    return ps;
  }
};

TEST_F(ParticleSystemTest, AOneShotStaysAliveUntilItsLastParticleDies) {
  ParticleSystem* ps = OneShot();
  EXPECT_TRUE(ps->isPlaying());  // played on awake
  // At 40 per second a step of 0.1 s emits about 4 particles.
  Step(5, 0.1f);                 // 0.5 s: the emission is over
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->IsAlive());
  EXPECT_GT(ps->particleCount(), 0);
  // Particles emitted at the end of the fifth step reach ages of about 0.1, 0.2 and 0.3 here, and
  // the third passes the lifetime of 0.25.
  Step(3, 0.1f);  // the last particles are 0.25 s old
  EXPECT_FALSE(ps->IsAlive());
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 0);
}

// A pooled effect is shown by its pool before its taker places it: its burst must leave from the
// place, whether it plays on activation or when asked.
TEST_F(ParticleSystemTest, APlayedBurstLeavesFromWhereTheSystemStandsWhenTheFrameIsDrawn) {
  for (bool onAwake : {true, false}) {
    SCOPED_TRACE(onAwake ? "played on activation" : "played when asked");
    GameObject* go = GameObject::Create("Pop");
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main().loop = false;
    ps->main().playOnAwake = onAwake;
    // Without speed, and with gravity at its default of 0, the particles stay where they were
    // emitted, so the centre of the bounds shows where the burst left from.
    ps->main().startSpeed = 0;
    ps->main().startLifetime = 0.5f;
    ps->emission().rateOverTime = 0;
    ps->emission().burst = 6;
    go->SetActive(true);
    if (!onAwake) ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_TRUE(ps->IsAlive());
    EXPECT_EQ(ps->particleCount(), 0) << "nothing out before the taker has placed it";
    go->transform().SetPosition({3, 4, 0});
    Step(1);
    ASSERT_EQ(ps->particleCount(), 6);
    EXPECT_NEAR(ps->bounds().center.x, 3, 1e-4f);
    EXPECT_NEAR(ps->bounds().center.y, 4, 1e-4f);
  }

  // Stopped before its burst went out, it sends none.
  ParticleSystem* stopped = OneShot();
  // The burst size is read when the burst leaves, so setting it after activation still counts.
  // With the rate at 0 as well, Stop is what keeps the count at zero.
  stopped->emission().burst = 6;
  stopped->emission().rateOverTime = 0;
  stopped->Stop();
  Step(1);
  EXPECT_EQ(stopped->particleCount(), 0);
  EXPECT_FALSE(stopped->IsAlive());
}

TEST_F(ParticleSystemTest, StopAndClearReachChildSystems) {
  ParticleSystem* parent = OneShot();
  ParticleSystem* child = OneShot(parent->gameObject());
  // Looping systems do not end by themselves, so the end of emission checked below must come from
  // Stop.
  parent->main().loop = child->main().loop = true;
  Step(2, 0.1f);
  parent->Stop();
  EXPECT_FALSE(child->isEmitting());
  EXPECT_TRUE(parent->IsAlive(true));  // particles in flight keep it alive
  parent->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  // Asking with children included also proves that the child's particles were cleared.
  EXPECT_FALSE(parent->IsAlive(true));
  parent->Play();
  EXPECT_TRUE(child->isPlaying());
}

TEST_F(ParticleSystemTest, StartColoursComeFromBetweenTheTwoColoursAndLeaveTheGameRandomAlone) {
  Random::InitState(7);
  // Notes the first number after seeding, then seeds again. Had the particles drawn from this
  // generator, the last check would get a later number.
  uint32_t expected = Random::NextUInt();
  Random::InitState(7);
  auto* backend = HeadlessRenderBackend::Install();
  GameObject* cam = GameObject::Create("Cam");
  cam->transform().SetPosition({0, 0, -10});
  // Without a clear item the frame holds just the particles, so the loop below can check every
  // item's colour.
  cam->AddComponent<Camera>()->SetClearFlags(CameraClearFlags::Nothing);
  ParticleSystem* ps = OneShot();
  ps->main().startSpeed = 0;
  ps->main().startColor = MinMaxColor(Color(1, 0, 0, 1), Color(1, 1, 0, 1));
  // Play leaves a running system alone, so it is stopped first to make it begin again from time 0.
  ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  ps->Play();
  Step(1, 0.1f);
  // The step emits about 40 * 0.1 = 4 particles; asking for three leaves room for rounding.
  ASSERT_GE(backend->lastFrame().items().size(), 3u);
  float lowest = 1, highest = 0;
  for (const DrawItem& item : backend->lastFrame().items()) {
    // Both end colours have red 1 and blue 0, so only green may differ between particles.
    EXPECT_EQ(item.color.r, 1);
    EXPECT_EQ(item.color.b, 0);
    lowest = std::min(lowest, item.color.g);
    highest = std::max(highest, item.color.g);
  }
  EXPECT_LT(lowest, highest);  // really drawn per particle
  EXPECT_EQ(Random::NextUInt(), expected);
}

}  // namespace
}  // namespace engine
