#include "events/live_event_templates.h"

#include "scene/play_engine_scene.h"

void RegisterLiveEventTemplates() {
  RegisterChallengeSceneTemplate();
  RegisterChallengePopupTemplate();
  RegisterChallengeAlertPopupTemplate();
  RegisterQuestBoxSprites();
  RegisterWeekendQuestPopupTemplate();
  RegisterWeekendQuestAlertPopupTemplate();
  PlayEngineScene::AddMember(PlayEngineScene::Role::Screen, "ChallengeScene");
  for (const char* popup : {"ChallengePopup", "ChallengeAlertPopup", "WeekendQuestPopup", "WeekendQuestAlertPopup"})
    PlayEngineScene::AddMember(PlayEngineScene::Role::Popup, popup);
}
