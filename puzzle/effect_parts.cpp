/*
 * Builds child objects with their renderer, particles or flash already set up, for the effect
 * templates to hang under their roots. Flash builds on Sprite and Burst on BurstOn, so a change to
 * either inner helper reaches both. The returned pointers are to components living on the created
 * objects.
 */
#include "puzzle/effect_parts.h"

using engine::GameObject;

engine::SpriteRenderer* EffectParts::Sprite(GameObject& parent, std::string name, const char* sprite,
                                            engine::Color color, engine::Vector3 at, float scale) {
  GameObject* go = GameObject::Create(std::move(name), &parent);
  go->transform().SetLocalPosition(at);
  go->transform().SetLocalScale(scale);
  auto* renderer = go->AddComponent<engine::SpriteRenderer>(sprite);
  renderer->SetColor(color);
  return renderer;
}

engine::ParticleSystem* EffectParts::Burst(GameObject& parent, std::string name, const BurstLook& look,
                                           engine::Vector3 at) {
  GameObject* go = GameObject::Create(std::move(name), &parent);
  go->transform().SetLocalPosition(at);
  return BurstOn(*go, look);
}

engine::ParticleSystem* EffectParts::BurstOn(GameObject& go, const BurstLook& look) {
  auto* ps = go.AddComponent<engine::ParticleSystem>();
  ps->SetSpriteName(look.sprite);
  engine::ParticleSystem::MainModule& main = ps->main();
  // Equal to the particle lifetime, so a DestroyParticles on the same object, which waits for this
  // duration, waits as long as one particle lives.
  main.duration = look.lifetime;
  main.loop = false;
  main.playOnAwake = look.onShow;  // the engine sends the burst off once the object is placed
  main.startLifetime = look.lifetime;
  main.startSpeed = look.speed;
  main.startSize = look.size;
  main.startColor = look.color;
  main.gravity = look.gravity;
  // The cap matches the burst below, so one burst fits whole; raising one without the other would
  // cut it short or leave room unused.
  main.maxParticles = look.count;
  // No steady emission: the particles come from the burst alone.
  ps->emission().rateOverTime = 0;
  ps->emission().burst = look.count;
  return ps;
}

EffectFlash* EffectParts::Flash(GameObject& parent, std::string name, const FlashLook& look, engine::Vector3 at) {
  // The child gets the flash's starting scale at once, so it already has the right size before the
  // flash first runs.
  engine::SpriteRenderer* sprite = Sprite(parent, std::move(name), look.sprite, look.color, at, look.fromScale);
  auto* flash = sprite->gameObject()->AddComponent<EffectFlash>();
  flash->fromScale = look.fromScale;
  flash->toScale = look.toScale;
  flash->duration = look.duration;
  flash->delay = look.delay;
  flash->fromAlpha = look.fromAlpha;
  return flash;
}
