// The pooled looks with no behaviour of their own, sized for a bubble view one unit across:
// "ReadyBomb" (a fire bubble's pulsing orange ring and blinking fuse spark), "ReadyShock" (a lightning
// bubble's pale blue ring with two sparks circling it), "ReadyRainbow" (a rainbow bubble's turning violet
// star halo), "MagicIdle" (a magic bubble's violet ring and turning stars), "BubbleBeam" (a beam bubble's
// glint, the beam itself when played) and "DefaultBoard" (the level editor's empty cell).

#include <cmath>

#include "engine/game_object.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "platform/hf_recycler.h"
#include "puzzle/effect_parts.h"
#include "puzzle/puzzle_effect_templates.h"
#include "scene/animate_direction.h"
#include "scene/animate_fade_scale.h"
#include "scene/shine_rotate.h"

using engine::Color;
using engine::GameObject;

namespace {

constexpr float kBeamPlaySeconds = 1.0f;

void PulsingRing(GameObject& root, Color color, float scale) {
  engine::SpriteRenderer* ring = EffectParts::Sprite(root, "ring", "fx_ring", color, {}, scale);
  ring->gameObject()->AddComponent<AnimateDirection>()->nextScale = {scale * 1.15f, scale * 1.15f, 1};
}

// Small sprites on a circle that turns about the bubble.
void Circling(GameObject& root, const char* sprite, Color color, int count, float radius, float size, float degreesPerSecond) {
  GameObject* turn = GameObject::Create("turn", &root);
  turn->transform().SetLocalPosition({0, 0, -0.01f});
  turn->AddComponent<ShineRotate>()->zSpeed = degreesPerSecond;
  for (int i = 0; i < count; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
    EffectParts::Sprite(*turn, "spark", sprite, color, {radius * std::cos(a), radius * std::sin(a), 0}, size);
  }
}

void Register(const char* name, void (*build)(GameObject&)) {
  engine::Resources::RegisterTemplate(name, [build](GameObject& root) {
    root.AddComponent<Hollyfen::HFRecycler>();
    build(root);
  });
}

}  // namespace

void RegisterBubbleAttachmentTemplates() {
  Register("ReadyBomb", [](GameObject& root) {
    PulsingRing(root, {1, 0.45f, 0.1f, 1}, 1.05f);
    engine::SpriteRenderer* fuse = EffectParts::Sprite(root, "fuse", "fx_star", {1, 0.9f, 0.3f, 1}, {0.32f, 0.36f, -0.01f}, 0.3f);
    auto* blink = fuse->gameObject()->AddComponent<AnimateFadeScale>();
    blink->scale = {0.45f, 0.45f, 1};
    blink->color = 0.2f;
    blink->duration = 0.25f;
    blink->loopType = engine::LoopType::Yoyo;
  });
  Register("ReadyShock", [](GameObject& root) {
    PulsingRing(root, {0.55f, 0.85f, 1, 1}, 1.05f);
    Circling(root, "fx_shard", {0.85f, 0.95f, 1, 1}, 2, 0.55f, 0.3f, -240);
  });
  Register("ReadyRainbow", [](GameObject& root) {
    engine::SpriteRenderer* halo = EffectParts::Sprite(root, "halo", "fx_star", {0.8f, 0.5f, 1, 0.55f}, {0, 0, 0.02f}, 1.35f);
    halo->gameObject()->AddComponent<ShineRotate>()->zSpeed = 60;
    Circling(root, "fx_star", {1, 0.85f, 0.3f, 1}, 3, 0.5f, 0.22f, 120);
  });
  Register("MagicIdle", [](GameObject& root) {
    PulsingRing(root, {0.65f, 0.3f, 1, 1}, 1.0f);
    Circling(root, "fx_star", {1, 0.6f, 0.95f, 1}, 4, 0.5f, 0.2f, 90);
  });
  engine::Resources::RegisterTemplate("BubbleBeam", [](GameObject& root) {
    root.AddComponent<Hollyfen::HFRecycler>();
    // The beam is drawn from its foot, so the shot only turns it towards the aim.
    auto* sprite = root.AddComponent<engine::SpriteRenderer>("fx_beam_idle");
    sprite->SetAnchor(engine::AnchorPoint::LowerCenter);
    auto* animator = root.AddComponent<engine::Animator>();
    animator->AddState("idle", 1.0f, true, "fx_beam_idle");
    animator->AddState("play", kBeamPlaySeconds, false, "fx_beam_play");
  });
  Register("DefaultBoard", [](GameObject& root) { root.AddComponent<engine::SpriteRenderer>("fx_default_board"); });
}
