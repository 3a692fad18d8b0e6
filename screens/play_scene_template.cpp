// The template "PlayScene", a stand-in for the level-play screen: it names itself and the level it was
// entered for, and times that level as the analytics stage, which ends unplayed when the screen is left.
#include <string>

#include "data/data_container.h"
#include "data/root.h"
#include "engine/resources.h"
#include "platform/vantlog_helper.h"
#include "scene/locale.h"
#include "screens/placeholder_screen_handler.h"
#include "screens/placeholder_screen_layout.h"
#include "screens/screens_templates.h"

namespace {

const Data::Level* CurrentLevel() {
  const Data::Root* data = Data::DataContainer<Data::Root>::instance();
  return data ? data->currentLevel : nullptr;
}

}  // namespace

void RegisterPlaySceneTemplate() {
  engine::Resources::RegisterTemplate("PlayScene", [](engine::GameObject& root) {
    BuildPlaceholderScreen(root, [](const std::any&) {
      const Data::Level* level = CurrentLevel();
      return level ? Locale::GetString("level_prefix") + std::to_string(level->levelNumber + 1) : std::string();
    });
    auto* handler = root.GetComponent<PlaceholderScreenHandler>();
    handler->onEnter = [] {
      if (const Data::Level* level = CurrentLevel())
        VantlogHelper::startStageEvent("Level_" + std::to_string(level->levelNumber + 1));
    };
    handler->onLeave = [] {
      if (!VantlogHelper::StageName().empty()) VantlogHelper::endStageEvent(false, -1);
    };
  });
}
