#pragma once
// A squash and stretch of the local scale: x swings to targetScale.x and, `yDelay` later, y to
// targetScale.y, each in half of `duration` and back without end; with `playOnce` each goes there
// once, and then the whole scale returns to where it was when the component woke. It runs while
// the object is active; Do starts it on any object.

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/tween/ease.h"

class PuddingAnimation : public engine::Component {
 public:
  engine::Vector2 targetScale{1.02f, 0.97f};
  float duration = 1.2f;
  bool playOnce = false;
  float yDelay = 0.1f;
  engine::Ease ease = engine::Ease::InOutCubic;
  engine::Transform* transformCache = nullptr;
  engine::Vector3 originalScale{1, 1, 1};  // taken when it wakes

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { Reset(); }

  // Starts the squash and stretch on the object's PuddingAnimation, adding one when it has none.
  static void Do(engine::GameObject* go);
  // Stops it: every tween of the transform ends where it stands, and the original scale comes back.
  void Reset();

 private:
  void Play();
  engine::Routine CoPudding();
};
