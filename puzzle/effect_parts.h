#pragma once
// The pieces the effect templates are built from: a sprite child, a one-shot particle burst and a
// flash that grows and fades each time it is shown. Sizes are world units; the effect drawings are
// one unit across at scale 1.

#include <string>

#include "engine/game_object.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "puzzle/effect_flash.h"

class EffectParts {
 public:
  struct BurstLook {
    const char* sprite = "particle";
    engine::MinMaxColor color = engine::Color::white();
    int count = 12;
    float speed = 3;
    float lifetime = 0.5f;
    float size = 0.2f;
    float gravity = 0;
    bool onShow = true;  // false: played only when asked
  };
  struct FlashLook {
    const char* sprite = "fx_ring";
    engine::Color color = engine::Color::white();
    float fromScale = 0.5f;
    float toScale = 1.5f;
    float duration = 0.3f;
    float delay = 0;
    float fromAlpha = 1;
  };

  static engine::SpriteRenderer* Sprite(engine::GameObject& parent, std::string name, const char* sprite,
                                        engine::Color color, engine::Vector3 at = {}, float scale = 1);
  // Bursts once each time its object is shown (or, without onShow, when played), from where it stands
  // at the end of that frame; emits nothing more.
  static engine::ParticleSystem* Burst(engine::GameObject& parent, std::string name, const BurstLook& look,
                                       engine::Vector3 at = {});
  // The same burst on an object of its own.
  static engine::ParticleSystem* BurstOn(engine::GameObject& go, const BurstLook& look);
  static EffectFlash* Flash(engine::GameObject& parent, std::string name, const FlashLook& look, engine::Vector3 at = {});
};
