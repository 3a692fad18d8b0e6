// The template "LevelScene", a stand-in for the level map: it names itself and the last level open,
// and its play button opens the ready popup for that level, whose play result starts "PlayScene" as
// the map's would.
#include <string>
#include <utility>

#include "data/data_container.h"
#include "data/root.h"
#include "engine/input/ui_item.h"
#include "engine/resources.h"
#include "scene/director.h"
#include "scene/locale.h"
#include "scene/scene.h"
#include "scene/scene_params.h"
#include "screens/game_popup_layout.h"
#include "screens/placeholder_screen_layout.h"
#include "screens/ready_popup_handler.h"
#include "screens/screens_templates.h"

namespace {

// The last level open, as the director counts it, and its package.
std::pair<Data::Package*, Data::Level*> LastOpenLevel() {
  Data::Root* root = Data::DataContainer<Data::Root>::instance();
  const int number = Director::GetLastLevelNumber() - 1;
  if (!root || number < 0) return {};
  for (const auto& package : root->packages) {
    if (!package) continue;
    for (const auto& level : package->levels)
      if (level && level->levelNumber == number) return {package.get(), level.get()};
  }
  return {};
}

void OpenReadyPopup() {
  auto [package, level] = LastOpenLevel();
  Data::Root* root = Data::DataContainer<Data::Root>::instance();
  if (!level || !root) return;
  root->currentPackage = package;
  root->currentLevel = level;
  Scene::QueuePopup(std::string(ReadyPopupHandler::kName), level, [](const std::any& result) {
    const auto* answer = std::any_cast<ParamDictionary>(&result);
    if (!answer) return;
    const auto isPlay = answer->find("isPlay");
    const auto moves = answer->find("addMoveCount");
    if (isPlay == answer->end() || !std::any_cast<bool>(&isPlay->second) || !std::any_cast<bool>(isPlay->second))
      return;
    const int* addMoveCount = moves == answer->end() ? nullptr : std::any_cast<int>(&moves->second);
    Scene::ChangeTo("PlayScene", ParamDictionary{{"isEdit", false}, {"addMoveCount", addMoveCount ? *addMoveCount : 0}});
  });
}

}  // namespace

void RegisterLevelSceneTemplate() {
  engine::Resources::RegisterTemplate("LevelScene", [](engine::GameObject& root) {
    BuildPlaceholderScreen(root, [](const std::any&) {
      return Locale::GetString("level_map") + "\n" + Locale::GetString("level_prefix") +
             std::to_string(Director::GetLastLevelNumber());
    });
    if (TextButtonHandler* play = GamePopupLayout::AddButton(root, "btnPlay", "popup_play", {0, -3.2f, 0}, {320, 104},
                                                             root, {}))
      if (engine::UIItem* item = play->item.get()) item->OnClick.AddListener([] { OpenReadyPopup(); });
  });
}
