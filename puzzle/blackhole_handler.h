#pragma once
// The pooled attachment "BlackHole": how a spike bubble is drawn, a dark hole that turns and glows while
// it is active and shows faded while it is not. The bubble view takes it, keeps it while it draws a
// spike kind and returns it when it is reset.

#include <string_view>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/render/sprite_renderer.h"
#include "platform/hf_recycler.h"
#include "scene/shine_rotate.h"

class BlackholeHandler : public Hollyfen::HFRecycler {
 public:
  static constexpr const char* kTemplateName = "BlackHole";
  static constexpr float kInactiveAlpha = 120.0f / 255.0f;
  static constexpr float kFadeSeconds = 0.3f;

  engine::Ref<engine::SpriteRenderer> sprite;  // the hole
  engine::Ref<ShineRotate> rotate;             // turns the hole while active
  engine::Ref<engine::GameObject> effect;      // the glow, shown while active

  // The kind's sprite ("bbl_spike", "bbl_switchspike"), glow and turning as `isActive` says, at once.
  void SetSprite(std::string_view name, bool isActive);
  // The same, with the hole fading from the old alpha to the new one in 0.3 s.
  void SetEffect(std::string_view name, bool isActive);
  void DoDataExchange() {}
  void OnDisable() override;

 private:
  void Apply(std::string_view name, bool isActive);
};
