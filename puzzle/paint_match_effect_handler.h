#pragma once
// A recolour flash offered beside PaintChangeHandler, with no template in use: back in its pool 2 s
// after it starts.

#include "puzzle/pooled_effect.h"

class PaintMatchEffectHandler : public PooledEffect {
 public:
  static constexpr float kLifetime = 2.0f;

  void StartAnimation() { StartRoutine(CoReturnAfter(kLifetime, "PaintMatchEffectHandler")); }
  // Back to the pool.
  void Destroy() { ReturnToPool(); }
};
