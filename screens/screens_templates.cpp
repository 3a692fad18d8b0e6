#include "screens/screens_templates.h"

#include "scene/play_engine_scene.h"

void RegisterScreensTemplates() {
  RegisterPlaySceneTemplate();
  RegisterLevelSceneTemplate();
  RegisterLevelTemplate();
  PlayEngineScene::AddMember(PlayEngineScene::Role::Screen, "LevelScene");
  PlayEngineScene::AddMember(PlayEngineScene::Role::Screen, "PlayScene");
  RegisterTutorialPopupTemplate();
  RegisterSettingPopupTemplate();
  for (const char* popup : {"TutorialPopup", "SettingPopup"})
    PlayEngineScene::AddMember(PlayEngineScene::Role::Popup, popup);
}
