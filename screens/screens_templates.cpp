#include "screens/screens_templates.h"

#include "scene/play_engine_scene.h"
#include "screens/popup_layout.h"
#include "screens/reward_sprites.h"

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
  reward_sprites::Register();
  RegisterLuckySpinPopupTemplate();
  RegisterDailyPopupTemplate();
  RegisterFreeCoinsPopupTemplate();
  for (const char* popup : {"LuckySpinPopup", "DailyPopup", "FreeCoinsPopup"})
    PlayEngineScene::AddMember(PlayEngineScene::Role::Popup, popup);
}
