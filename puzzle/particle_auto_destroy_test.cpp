// The two ways an instantiated particle object removes itself.
#include "puzzle/particle_auto_destroy.h"

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/render/particle_system.h"
#include "engine/test_support.h"
#include "puzzle/destroy_particles.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;

using ParticleRemovalTest = engine::testing::EngineTest;

ParticleSystem* Burst(GameObject* go, float duration, float lifetime) {
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->main().duration = duration;
  ps->main().loop = false;
  ps->main().startLifetime = lifetime;
  ps->emission().burst = 5;
  ps->emission().rateOverTime = 0;
  return ps;
}

TEST_F(ParticleRemovalTest, AutoDestroyWaitsForTheLastParticleAndDestroyParticlesForTheDuration) {
  GameObject* smoke = GameObject::Create("smoke");
  smoke->SetActive(false);
  Burst(smoke, 0.2f, 0.5f);
  smoke->AddComponent<ParticleAutoDestroy>();
  smoke->SetActive(true);
  GameObject* cloud = GameObject::Create("cloud");
  cloud->SetActive(false);
  Burst(cloud, 0.3f, 1.0f);
  cloud->AddComponent<DestroyParticles>();
  cloud->SetActive(true);
  engine::Ref<GameObject> s(smoke), c(cloud);

  Step(15);  // 0.25 s: past the smoke's emission, its particles still live
  EXPECT_TRUE(s.alive());
  EXPECT_TRUE(c.alive());
  Step(6);  // 0.35 s: the cloud's duration is over, particles or not
  EXPECT_FALSE(c.alive());
  EXPECT_TRUE(s.alive());
  Step(12);  // 0.55 s: the smoke's last particle has gone
  EXPECT_FALSE(s.alive());
}

}  // namespace
