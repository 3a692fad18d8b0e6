#pragma once
// The pooled effect "PaintChange": the flash of a bubble recoloured by paint or a water balloon, a child
// of that bubble. Back in the pool 2 s after it starts.

#include "puzzle/pooled_effect.h"

class PaintChangeHandler : public PooledEffect {
 public:
  static constexpr const char* kTemplateName = "PaintChange";
  static constexpr float kLifetime = 2.0f;

  void StartAnimation() { StartRoutine(CoReturnAfter(kLifetime, "PaintChangeHandler")); }
  // Back to the pool.
  void Destroy() { ReturnToPool(); }
};
