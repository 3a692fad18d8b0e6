#pragma once
// The pooled effect "DropAnimation": the splash where a dropped bubble starts to fall. Back in the pool
// 1 s after it starts.

#include "engine/game_object.h"
#include "engine/ref.h"
#include "puzzle/pooled_effect.h"

class DropAnimationHandler : public PooledEffect {
 public:
  static constexpr const char* kTemplateName = "DropAnimation";
  static constexpr float kLifetime = 1.0f;

  engine::Ref<engine::GameObject> drop;  // its animation plays each time it is shown

  void StartAnimation();
  // Back to the pool.
  void Destroy() { ReturnToPool(); }
};
