/*
 * Fills the engine's template registry with the screens layer's content and tells the main scene
 * which templates to hold, and in which role. A member is a bare name that must equal the name its
 * template is registered under, because the screen is instantiated by it. Adding a popup therefore
 * takes two steps here: its Register call and its name in a member list.
 */
#include "screens/screens_templates.h"

#include "scene/play_engine_scene.h"
#include "screens/dialog_layout.h"
#include "screens/game_popup_layout.h"
#include "screens/map_sprites.h"
#include "screens/popup_layout.h"
#include "screens/reward_sprites.h"

void RegisterScreensTemplates() {
  RegisterPlaySceneTemplate();
  RegisterLevelSceneTemplate();
  RegisterLevelTemplate();
  RegisterLevelLineTemplate();
  RegisterSettingOverlayTemplate();
  map_sprites::RegisterMapSprites();
  // Members keep the order in which they are added, LevelScene before PlayScene, and a test
  // compares the screen list exactly.
  PlayEngineScene::AddMember(PlayEngineScene::Role::Screen, "LevelScene");
  PlayEngineScene::AddMember(PlayEngineScene::Role::Screen, "PlayScene");
  PlayEngineScene::AddMember(PlayEngineScene::Role::Overlay, "SettingOverlay");
  popup_layout::RegisterSprites();
  RegisterStorePopupTemplate();
  RegisterSpecialOfferPopupTemplate();
  RegisterHolidayPackPopupTemplate();
  RegisterWeekendSalePopupTemplate();
  // A template without a member entry: it is left out of the popup list below.
  RegisterDemoPurchaseCardTemplate();
  RegisterTutorialPopupTemplate();
  RegisterSettingPopupTemplate();
  for (const char* popup :
       {"StorePopup", "SpecialOfferPopup", "HolidayPackPopup", "WeekendSalePopup", "TutorialPopup", "SettingPopup"})
    PlayEngineScene::AddMember(PlayEngineScene::Role::Popup, popup);
  // The store shows these reward pictures too, so the call serves more than the three popups that
  // follow.
  reward_sprites::Register();
  RegisterLuckySpinPopupTemplate();
  RegisterDailyPopupTemplate();
  RegisterFreeCoinsPopupTemplate();
  for (const char* popup : {"LuckySpinPopup", "DailyPopup", "FreeCoinsPopup"})
    PlayEngineScene::AddMember(PlayEngineScene::Role::Popup, popup);

  dialog_layout::RegisterSprites();
  RegisterHavingFunPopupTemplate();
  RegisterRatePopupTemplate();
  RegisterHavingFunCompletePopupTemplate();
  RegisterFeedBackPopupTemplate();
  RegisterExitPopupTemplate();
  RegisterAlertPopupTemplate();
  for (const char* popup :
       {"HavingFunPopup", "RatePopup", "HavingFunCompletePopup", "FeedBackPopup", "ExitPopup", "AlertPopup"})
    PlayEngineScene::AddMember(PlayEngineScene::Role::Popup, popup);

  // Drawings for the popups around a level, registered ahead of the group that follows.
  GamePopupLayout::RegisterSprites();
  RegisterReadyPopupTemplate();
  RegisterReadyRibbonPopupTemplate();
  RegisterContinuePopupTemplate();
  RegisterFailPopupTemplate();
  RegisterMoreBubblesPopupTemplate();
  for (const char* popup : {"ReadyPopup", "ReadyRibbonPopup", "ContinuePopup", "FailPopup", "MoreBubblesPopup"})
    PlayEngineScene::AddMember(PlayEngineScene::Role::Popup, popup);

  RegisterItemStorePopupTemplate();
  PlayEngineScene::AddMember(PlayEngineScene::Role::Popup, "ItemStorePopup");

  RegisterClearPopupTemplate();
  PlayEngineScene::AddMember(PlayEngineScene::Role::Popup, "ClearPopup");
}
