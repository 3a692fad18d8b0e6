/*
 * Runs the leaderboard's registrations in one call, drawings first; of its templates only the
 * canvas is then added here to the main scene.
 */
#include "events/leaderboard_templates.h"

#include "events/country_resources.h"
#include "scene/play_engine_scene.h"

void RegisterLeaderboardTemplates() {
  RegisterLeaderboardSprites();
  RegisterFlagSprites();
  RegisterCountryResourcesAsset();
  RegisterLeaderboardCountryItemTemplate();
  RegisterLeaderboardLoginPopupTemplate();
  RegisterLeaderboardPopupTemplate();
  RegisterLeaderboardCanvasTemplate();
  PlayEngineScene::AddMember(PlayEngineScene::Role::Standalone, std::string(kLeaderboardCanvasTemplate));
}
