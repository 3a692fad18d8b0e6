/*
 * Squashes an object's local scale from a named routine that starts one tween for x and, after a
 * wait, one for y. Waking stores the resting scale, enabling starts the routine through Play, and
 * Reset ends both routine and tweens before it writes the stored scale back.
 */
#include "scene/pudding_animation.h"

#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"

namespace {
constexpr const char* kRoutine = "CoPudding";
}  // namespace

void PuddingAnimation::Awake() {
  transformCache = &transform();
  originalScale = transformCache->localScale();
}

void PuddingAnimation::OnEnable() { Play(); }

void PuddingAnimation::Do(engine::GameObject* go) {
  if (!go) return;
  if (auto* existing = go->GetComponent<PuddingAnimation>()) {
    existing->Play();
    return;
  }
  go->AddComponent<PuddingAnimation>();  // starts itself when it is enabled on an active object
}

void PuddingAnimation::Play() {
  StopRoutine(kRoutine);
  StartRoutine(kRoutine, CoPudding());
}

void PuddingAnimation::Reset() {
  // The routine goes first: one still waiting out yDelay would otherwise start its y tween after
  // the kill.
  StopRoutine(kRoutine);
  engine::TweenManager::KillByTarget(transformCache);
  if (transformCache) transformCache->SetLocalScale(originalScale);
}

engine::Routine PuddingAnimation::CoPudding() {
  engine::Transform& t = *transformCache;
  // Tweens left by an earlier run would keep writing the same scale.
  engine::TweenManager::KillByTarget(&t);
  // One way of the swing: the default 1.2 s gives 0.6 s out and 0.6 s back.
  const float half = duration * 0.5f;
  engine::Tween x = engine::Tween::ScaleX(t, targetScale.x, half).SetEase(ease);
  if (!playOnce) x.SetLoops(-1, engine::LoopType::Yoyo);
  co_await engine::WaitForSeconds{yDelay};
  engine::Tween y = engine::Tween::ScaleY(t, targetScale.y, half).SetEase(ease);
  if (!playOnce) {
    y.SetLoops(-1, engine::LoopType::Yoyo);
  } else {
    engine::Transform* target = &t;
    const engine::Vector3 back = originalScale;
    // The tween stops with the transform's object, so the pointer is never used after it died.
    y.OnComplete([target, back, half] { engine::Tween::Scale(*target, back, half); });
  }
}
