#pragma once
// The weekday challenge's templates (its screen and two popups), registered once at start-up with
// their members of the main scene "Play".

#include "screens/popup_layout.h"

void RegisterChallengeTemplates();

// One each, called by RegisterChallengeTemplates.
void RegisterChallengeSceneTemplate();
void RegisterChallengePopupTemplate();
void RegisterChallengeAlertPopupTemplate();

// The popup frame's coin counter, which the challenge's cards do not show.
void HideFrameCounter(const PopupParts& parts);
engine::GameObject* ButtonObject(TextButtonHandler* button);
