#pragma once
// The live events' templates (the challenge's screen and two popups, the weekend quest's two popups)
// and drawings, registered once at start-up with their members of the main scene "Play".

#include <string>

#include "engine/math/vector3.h"
#include "screens/popup_layout.h"

struct RewardFlights;
class WeekendQuestItem;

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
// An icon-and-count cell under `parent`.
WeekendQuestItem* AddRewardCell(engine::GameObject& parent, const std::string& name, engine::Vector3 at,
                                float textLine = 0.5f);
// The completion cards' wallet bar ("top") above the panel, its icons and texts bound into `flights`.
engine::GameObject* AddWalletBar(engine::GameObject& root, RewardFlights& flights);
// The five flying coins and the flying item under `parent`, bound into `flights`.
void AddFlyingPieces(engine::GameObject& parent, RewardFlights& flights);
// The confetti row ("clearConfetti") at height `y` of the content.
engine::GameObject* AddConfetti(engine::GameObject& content, float y);
