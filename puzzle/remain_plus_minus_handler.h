#pragma once
// The pooled label "RemainPlusMinus" under the launcher: the change of the moves count by Plus and Minus
// bubbles, "+ 2" in green or "- 2" in red, popping in, rising and fading; back in the pool 0.6 s after
// SetData.

#include <cstdint>

#include "engine/math/color.h"
#include "engine/ref.h"
#include "engine/render/text_mesh.h"
#include "puzzle/pooled_effect.h"

class RemainPlusMinusHandler : public PooledEffect {
 public:
  static constexpr const char* kTemplateName = "RemainPlusMinus";
  static constexpr float kLifetime = 0.6f;
  static constexpr engine::Color kMinusColor{1, 0.16078432f, 0.1254902f, 1};
  static constexpr engine::Color kPlusColor{0, 1, 0.27058825f, 1};

  engine::Ref<engine::TextMesh> text;

  // "- {0}" in red when the count is negative, "+ {0}" in green otherwise, {0} its absolute value.
  void SetData(int32_t count);
  void DoDataExchange() override;
};
