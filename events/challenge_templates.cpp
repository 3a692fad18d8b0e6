/*
 * Registers the challenge's templates first, then enters them in the play scene by name, one as a
 * screen and two as popups.
 */
#include "events/challenge_templates.h"

#include "scene/play_engine_scene.h"

void RegisterChallengeTemplates() {
  RegisterChallengeSceneTemplate();
  RegisterChallengePopupTemplate();
  RegisterChallengeAlertPopupTemplate();
  PlayEngineScene::AddMember(PlayEngineScene::Role::Screen, "ChallengeScene");
  for (const char* popup : {"ChallengePopup", "ChallengeAlertPopup"})
    PlayEngineScene::AddMember(PlayEngineScene::Role::Popup, popup);
}
