/*
 * Ties a tween to one transform and watches the game object that transform belongs to.
 */
#include "engine/tween/transform_tween_base.h"

#include "engine/game_object.h"

namespace engine {

TransformTweenBase::TransformTweenBase(Transform& transform, float duration) : transform_(&transform) {
  SetDuration(duration);
  Watch(transform.gameObject());
}

}  // namespace engine
