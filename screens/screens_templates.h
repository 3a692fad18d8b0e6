#pragma once
// The screens layer's templates, registered once at start-up, and its members of the main scene
// "Play". Until the level-play screen and the level map are built, "PlayScene" and "LevelScene" are
// stand-ins that name themselves (with a button to the coin store), and "Level" is a plain level ball.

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
// Each also registers its drawings.
void RegisterTutorialPopupTemplate();
void RegisterSettingPopupTemplate();
void RegisterTutorialPopupSprites();
void RegisterSettingPopupSprites();
