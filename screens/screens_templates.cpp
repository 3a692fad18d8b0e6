#include "screens/screens_templates.h"

#include "scene/play_engine_scene.h"
#include "screens/popup_layout.h"

void RegisterScreensTemplates() {
  RegisterPlaySceneTemplate();
  RegisterLevelSceneTemplate();
  RegisterLevelTemplate();
  PlayEngineScene::AddMember(PlayEngineScene::Role::Screen, "LevelScene");
  PlayEngineScene::AddMember(PlayEngineScene::Role::Screen, "PlayScene");
  popup_layout::RegisterSprites();
  RegisterStorePopupTemplate();
  RegisterSpecialOfferPopupTemplate();
  RegisterHolidayPackPopupTemplate();
  RegisterWeekendSalePopupTemplate();
  RegisterDemoPurchaseCardTemplate();
  for (const char* popup : {"StorePopup", "SpecialOfferPopup", "HolidayPackPopup", "WeekendSalePopup"})
    PlayEngineScene::AddMember(PlayEngineScene::Role::Popup, popup);
  RegisterClearPopupStandInTemplate();
  PlayEngineScene::AddMember(PlayEngineScene::Role::Popup, "ClearPopup");
}
