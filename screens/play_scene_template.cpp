// The template "PlayScene", a stand-in for the level-play screen: it names itself and the level it was
// entered for.
#include <string>

#include "data/data_container.h"
#include "data/root.h"
#include "engine/resources.h"
#include "scene/locale.h"
#include "screens/placeholder_screen_layout.h"
#include "screens/screens_templates.h"

void RegisterPlaySceneTemplate() {
  engine::Resources::RegisterTemplate("PlayScene", [](engine::GameObject& root) {
    BuildPlaceholderScreen(root, [](const std::any&) {
      const Data::Root* data = Data::DataContainer<Data::Root>::instance();
      const Data::Level* level = data ? data->currentLevel : nullptr;
      return level ? Locale::GetString("level_prefix") + std::to_string(level->levelNumber + 1) : std::string();
    });
  });
}
