// "BubbleSmoke": the puff a bubble view plays on itself (PlaySmoke). Instantiated, not pooled, so it
// removes itself once its last particle has faded.

#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/render/particle_system.h"
#include "engine/resources.h"
#include "puzzle/puzzle_templates.h"

void RegisterBubbleSmokeTemplate() {
  engine::Resources::RegisterTemplate("BubbleSmoke", [](engine::GameObject& root) {
    auto* ps = root.AddComponent<engine::ParticleSystem>();
    ps->SetSpriteName("particle");
    auto& main = ps->main();
    main.duration = 0.4f;
    main.loop = false;
    main.playOnAwake = false;  // the view plays it
    main.startLifetime = 0.6f;
    main.startSpeed = 1.2f;
    main.startSize = 0.35f;
    main.startColor = engine::MinMaxColor(engine::Color(0.85f, 0.85f, 0.88f, 0.8f), engine::Color(0.6f, 0.6f, 0.65f, 0.6f));
    ps->emission().rateOverTime = 0;
    ps->emission().burst = 10;
    engine::Object::Destroy(&root, main.duration + main.startLifetime);
  });
}
