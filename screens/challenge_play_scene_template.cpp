// The template "ChallengePlayScene": the level-play screen's layout around the challenge's handler.
#include "engine/resources.h"
#include "screens/challenge_play_scene_handler.h"
#include "screens/screens_templates.h"

void RegisterChallengePlaySceneTemplate() {
  engine::Resources::RegisterTemplate(ChallengePlaySceneHandler::kName, [](engine::GameObject& root) {
    BuildPlayScreen(root, root.AddComponent<ChallengePlaySceneHandler>());
  });
}
