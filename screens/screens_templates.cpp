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
  RegisterTutorialPopupTemplate();
  RegisterSettingPopupTemplate();
  for (const char* popup :
       {"StorePopup", "SpecialOfferPopup", "HolidayPackPopup", "WeekendSalePopup", "TutorialPopup", "SettingPopup"})
    PlayEngineScene::AddMember(PlayEngineScene::Role::Popup, popup);
}
