#include "scene/transition.h"

#include "scene/scene.h"

// The lock flag is read once per step, so a step that locked always unlocks.
engine::Routine Transition::TranslateOut(float duration, engine::Ref<engine::GameObject> nextScene) {
  const bool lock = needLock;
  if (lock) Scene::Lock();
  Scene::OnWillLeaveScene();
  co_await CoTransitionOut(duration);
  Scene::OnDidLeaveScene(nextScene.get());
  if (lock) Scene::Unlock();
}

engine::Routine Transition::TranslateIn(float duration, std::any param) {
  const bool lock = needLock;
  if (lock) Scene::Lock();
  Scene::OnWillEnterScene(param);
  co_await CoTransitionIn(duration);
  Scene::OnDidEnterScene();
  if (lock) Scene::Unlock();
}
