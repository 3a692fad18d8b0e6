// "CloudDeath": the puff of a cloud bursting, instantiated where the cloud stood. Not pooled, so it
// removes itself once its last particle has faded.

#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/render/particle_system.h"
#include "engine/resources.h"
#include "puzzle/puzzle_templates.h"

void RegisterCloudDeathTemplate() {
  engine::Resources::RegisterTemplate("CloudDeath", [](engine::GameObject& root) {
    auto* ps = root.AddComponent<engine::ParticleSystem>();
    ps->SetSpriteName("particle");
    auto& main = ps->main();
    main.duration = 0.5f;
    main.loop = false;
    main.playOnAwake = true;
    main.startLifetime = 0.7f;
    main.startSpeed = 2.5f;
    main.startSize = 0.5f;
    main.startColor = engine::MinMaxColor(engine::Color(1, 1, 1, 0.95f), engine::Color(0.85f, 0.9f, 1, 0.8f));
    ps->emission().rateOverTime = 0;
    ps->emission().burst = 16;
    engine::Object::Destroy(&root, main.duration + main.startLifetime);
  });
}
