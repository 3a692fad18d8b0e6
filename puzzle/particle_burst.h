#pragma once
// A burst of particles that plays once and then removes its own object: the puffs the bubble view
// instantiates rather than takes from the pool.

#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/render/particle_system.h"

struct ParticleBurst {
  float duration;  // seconds of emitting
  float lifetime;  // seconds each particle lives
  float speed;
  float size;
  engine::MinMaxColor colour;
  int count;
  bool playOnAwake;  // else the taker plays it

  void Build(engine::GameObject& root) const {
    auto* ps = root.AddComponent<engine::ParticleSystem>();
    ps->SetSpriteName("particle");
    auto& main = ps->main();
    main.duration = duration;
    main.loop = false;
    main.playOnAwake = playOnAwake;
    main.startLifetime = lifetime;
    main.startSpeed = speed;
    main.startSize = size;
    main.startColor = colour;
    ps->emission().rateOverTime = 0;
    ps->emission().burst = count;
    engine::Object::Destroy(&root, duration + lifetime);
  }
};
