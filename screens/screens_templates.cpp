#include "screens/screens_templates.h"

#include "scene/play_engine_scene.h"
#include "screens/game_popup_layout.h"

void RegisterScreensTemplates() {
  RegisterPlaySceneTemplate();
  RegisterLevelSceneTemplate();
  RegisterLevelTemplate();
  PlayEngineScene::AddMember(PlayEngineScene::Role::Screen, "LevelScene");
  PlayEngineScene::AddMember(PlayEngineScene::Role::Screen, "PlayScene");
  GamePopupLayout::RegisterSprites();
  RegisterReadyPopupTemplate();
  RegisterReadyRibbonPopupTemplate();
  RegisterContinuePopupTemplate();
  RegisterFailPopupTemplate();
  RegisterMoreBubblesPopupTemplate();
  for (const char* popup : {"ReadyPopup", "ReadyRibbonPopup", "ContinuePopup", "FailPopup", "MoreBubblesPopup"})
    PlayEngineScene::AddMember(PlayEngineScene::Role::Popup, popup);
}
