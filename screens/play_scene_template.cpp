// The template "PlayScene", a stand-in for the level-play screen: it names itself and the level it was
// entered for, shows that level's board below, and times the level as the analytics stage, which ends
// unplayed when the screen is left. Its "PlayArea", an invisible canvas element over the screen, is
// where a test driver finds the play field in the page source and puts its finger; it catches no
// touch itself, so every finger still reaches the game's input.
#include <string>

#include "data/data_container.h"
#include "data/root.h"
#include "engine/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "platform/vantlog_helper.h"
#include "puzzle/bubble_grid.h"
#include "scene/locale.h"
#include "screens/level_board_preview.h"
#include "screens/placeholder_screen_handler.h"
#include "screens/placeholder_screen_layout.h"
#include "screens/screens_templates.h"

namespace {

void AddPlayArea(engine::GameObject& root) {
  engine::GameObject* area = engine::GameObject::Create("PlayArea", &root);
  area->AddComponent<engine::RectTransform>();
  area->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
  auto* image = area->AddComponent<engine::Image>();
  image->SetColor({0, 0, 0, 0});
  image->SetRaycastTarget(false);
}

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
    AddPlayArea(root);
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
