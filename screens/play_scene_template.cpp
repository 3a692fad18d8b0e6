// The template "PlayScene", a stand-in for the level-play screen: it names itself and the level it was
// entered for, shows that level's board below, and times the level as the analytics stage, which ends
// unplayed when the screen is left. It opens the pause panel and shows the level's first tutorial step
// (StandInPopups).
#include <string>

#include "data/data_container.h"
#include "data/root.h"
#include "engine/resources.h"
#include "platform/vantlog_helper.h"
#include "puzzle/bubble_grid.h"
#include "scene/locale.h"
#include "screens/level_board_preview.h"
#include "screens/placeholder_screen_handler.h"
#include "screens/placeholder_screen_layout.h"
#include "screens/screens_templates.h"
#include "screens/stand_in_popups.h"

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
    engine::GameObject* board = engine::GameObject::Create("board", &root);
    board->transform().SetLocalPosition({0, -2.3f, 0});  // row 0 under the level's name
    auto* preview = root.AddComponent<LevelBoardPreview>();
    preview->grid = board->AddComponent<BubbleGrid>();
    auto* handler = root.GetComponent<PlaceholderScreenHandler>();
    handler->onEnter = [] {
      if (const Data::Level* level = CurrentLevel())
        VantlogHelper::startStageEvent("Level_" + std::to_string(level->levelNumber + 1));
    };
    handler->onLeave = [] {
      if (!VantlogHelper::StageName().empty()) VantlogHelper::endStageEvent(false, -1);
    };
    StandInPopups::AddToPlayScreen(root, *handler);
  });
}
