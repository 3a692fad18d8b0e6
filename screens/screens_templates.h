#pragma once
// The screens layer's templates, registered once at start-up, and its members of the main scene
// "Play". Until the level map and the level-clear popup are built, "LevelScene" and "ClearPopup" are
// stand-ins that name themselves, and "Level" is a plain level ball.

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
void RegisterClearPopupStandInTemplate();
