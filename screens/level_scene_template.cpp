// The template "LevelScene", a stand-in for the level map: it names itself and the last level open.
#include <string>

#include "engine/resources.h"
#include "scene/director.h"
#include "scene/locale.h"
#include "screens/placeholder_screen_layout.h"
#include "screens/screens_templates.h"

void RegisterLevelSceneTemplate() {
  engine::Resources::RegisterTemplate("LevelScene", [](engine::GameObject& root) {
    BuildPlaceholderScreen(root, [](const std::any&) {
      return Locale::GetString("level_map") + "\n" + Locale::GetString("level_prefix") +
             std::to_string(Director::GetLastLevelNumber());
    });
  });
}
