#pragma once
// The screens layer's templates, registered once at start-up, and its members of the main scene
// "Play". Until the level-clear popup is built, "ClearPopup" is a stand-in that names itself.

void RegisterScreensTemplates();

// One each, called by RegisterScreensTemplates.
void RegisterPlaySceneTemplate();
void RegisterLevelSceneTemplate();
void RegisterLevelTemplate();
void RegisterStorePopupTemplate();
void RegisterSpecialOfferPopupTemplate();
void RegisterHolidayPackPopupTemplate();
void RegisterWeekendSalePopupTemplate();
void RegisterDemoPurchaseCardTemplate();
void RegisterLuckySpinPopupTemplate();
void RegisterDailyPopupTemplate();
void RegisterFreeCoinsPopupTemplate();
void RegisterLevelLineTemplate();
void RegisterSettingOverlayTemplate();
void RegisterHavingFunPopupTemplate();
void RegisterRatePopupTemplate();
void RegisterHavingFunCompletePopupTemplate();
void RegisterFeedBackPopupTemplate();
void RegisterExitPopupTemplate();
void RegisterAlertPopupTemplate();
void RegisterReadyPopupTemplate();
void RegisterReadyRibbonPopupTemplate();
void RegisterContinuePopupTemplate();
void RegisterFailPopupTemplate();
void RegisterMoreBubblesPopupTemplate();
// Each also registers its drawings.
void RegisterTutorialPopupTemplate();
void RegisterSettingPopupTemplate();
void RegisterTutorialPopupSprites();
void RegisterSettingPopupSprites();
void RegisterItemStorePopupTemplate();
void RegisterClearPopupTemplate();
