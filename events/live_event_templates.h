#pragma once
// The live events' templates (the challenge's screen and two popups, the weekend quest's two popups)
// and drawings, registered once at start-up with their members of the main scene "Play".

#include <string>

#include "engine/math/vector3.h"
#include "screens/popup_layout.h"

struct RewardFlights;
class RewardAlertPopupHandler;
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

// The two alert cards' frame: the popup frame with `title` and no coin counter, its decoration given
// to the handler, and the wallet bar above it.
PopupParts BuildAlertFrame(engine::GameObject& root, RewardAlertPopupHandler& handler, const std::string& title,
                           engine::Vector2 panelPixels, float top);
// A completed card's two reward cells side by side at height `y` of `card`, named `first` and
// `second`, with the pieces that fly from them.
void AddRewardPair(engine::GameObject& card, RewardAlertPopupHandler& handler, const std::string& first,
                   const std::string& second, float y);
// An alert card's button, left (`x` < 0) or right of the panel's foot at height `y`, labelled from the
// string table and sending `method` to the popup's root.
TextButtonHandler* AddAlertButton(engine::GameObject& parent, engine::GameObject& root, std::string name,
                                  const std::string& textKey, float x, float y, const std::string& method);
