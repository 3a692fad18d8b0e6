#pragma once
// The live events' templates (the challenge's screen and two popups, the weekend quest's two popups)
// and drawings, registered once at start-up with their members of the main scene "Play".

#include "screens/popup_layout.h"

void RegisterLiveEventTemplates();

// One each, called by RegisterLiveEventTemplates.
void RegisterChallengeSceneTemplate();
void RegisterChallengePopupTemplate();
void RegisterChallengeAlertPopupTemplate();
void RegisterWeekendQuestPopupTemplate();
void RegisterWeekendQuestAlertPopupTemplate();
// The reward boxes of the weekend quest's stages.
void RegisterQuestBoxSprites();

// The popup frame's coin counter, which the challenge's cards do not show.
void HideFrameCounter(const PopupParts& parts);
engine::GameObject* ButtonObject(TextButtonHandler* button);
