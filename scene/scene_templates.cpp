/*
 * Runs the scene layer's four registrations, in order, from one call.
 */
#include "scene/scene_templates.h"

#include "scene/play_engine_scene.h"

void RegisterSceneTemplates() {
  RegisterSpotlightTemplate();
  RegisterSpotImgTemplate();
  RegisterLoadingScene();
  PlayEngineScene::Register();
}
