// The template "PlayScene", a stand-in for the level-play screen: it names itself and the level it was
// entered for, and shows that level's board below.
#include <string>

#include "data/data_container.h"
#include "data/root.h"
#include "engine/resources.h"
#include "scene/locale.h"
#include "puzzle/bubble_grid.h"
#include "screens/level_board_preview.h"
#include "screens/placeholder_screen_layout.h"
#include "screens/screens_templates.h"

void RegisterPlaySceneTemplate() {
  engine::Resources::RegisterTemplate("PlayScene", [](engine::GameObject& root) {
    BuildPlaceholderScreen(root, [](const std::any&) {
      const Data::Root* data = Data::DataContainer<Data::Root>::instance();
      const Data::Level* level = data ? data->currentLevel : nullptr;
      return level ? Locale::GetString("level_prefix") + std::to_string(level->levelNumber + 1) : std::string();
    });
    engine::GameObject* board = engine::GameObject::Create("board", &root);
    board->transform().SetLocalPosition({0, -2.3f, 0});  // row 0 under the level's name
    auto* preview = root.AddComponent<LevelBoardPreview>();
    preview->grid = board->AddComponent<BubbleGrid>();
  });
}
