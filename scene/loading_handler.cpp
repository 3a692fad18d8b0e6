/*
 * Starts the main load unless the screen manager is already loading, then each frame shows the
 * running load's progress on the bar.
 */
#include "scene/loading_handler.h"

#include <algorithm>

#include "scene/scene.h"

void LoadingHandler::Start() {
  if (Scene::IsLoadingEngineScene()) return;  // the manager's load is running through this scene
  asyncOp = engine::SceneManager::LoadSceneAsync(kMainScene, engine::LoadSceneMode::Single);
}

void LoadingHandler::Update() {
  // Progress is capped at 1 before scaling, so 0.5 shows 50 and 1.2 shows 100.
  if (asyncOp && !asyncOp->isDone())
    SetProgress(100 * std::min(asyncOp->progress(), 1.0f));
  else if (Scene::IsLoadingEngineScene())
    SetProgress(100 * std::min(Scene::LoadingProgress(), 1.0f));
}

void LoadingHandler::SetProgress(float percent) {
  if (SpriteProgressBar* bar = progress.get()) bar->SetPercent(percent);
}
