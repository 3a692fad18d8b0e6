#pragma once
// The pooled marker "PlusMinus": where a Plus or Minus bubble popped, "+2" or "-2" pops in, rises a
// little and fades; back in the pool 0.6 s after SetData.

#include "engine/ref.h"
#include "engine/render/sprite_renderer.h"
#include "puzzle/bubble_type.h"
#include "puzzle/pooled_effect.h"

class PlusMinusHandler : public PooledEffect {
 public:
  static constexpr const char* kTemplateName = "PlusMinus";
  static constexpr const char* kPlusSprite = "bbl_plus_2";
  static constexpr const char* kMinusSprite = "bbl_minus_2";
  static constexpr float kLifetime = 0.6f;

  engine::Ref<engine::SpriteRenderer> sprite;

  // "bbl_minus_2" for Minus, "bbl_plus_2" for any other kind; then the animation.
  void SetData(BubbleType kind);
  void DoDataExchange() override;
};
