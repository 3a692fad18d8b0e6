// The template "ReadyPopup": the level's number over its stars, the goal in a box, the play button,
// the close button in the corner and the editor's button under play (shown only where the game has
// the editor).

#include "engine/resources.h"
#include "screens/game_popup_layout.h"
#include "screens/ready_popup_handler.h"
#include "screens/screens_templates.h"

using engine::GameObject;
using namespace GamePopupLayout;

namespace {
constexpr engine::Vector3 kPlace{0, -3000, 0};
}  // namespace

void RegisterReadyPopupTemplate() {
  engine::Resources::RegisterTemplate(std::string(ReadyPopupHandler::kName), [](GameObject& root) {
    auto* handler = root.AddComponent<ReadyPopupHandler>();
    GameObject* content = BuildPanelPopup(root, *handler, kPlace, {560, 600}, 0.5f, "OnClickClose");
    handler->levelNumber = AddText(*content, "levelNumber", {}, {0, 5.45f, 0}, 1.2f, kGold);
    AddStars(*content, {0, 3.35f, 0}, handler->stars);
    AddPanel(*content, "missionBox", {480, 150}, {0, 0.35f, 0.5f}, kBoxSprite);
    handler->mission = AddText(*content, "mission", {}, {0, 0.35f, 0}, 0.7f, kWhite);
    AddButton(*content, "btnPlay", "popup_play", {0, -2.65f, 0}, {320, 104}, root, "OnClickPlay");
    if (TextButtonHandler* edit =
            AddButton(*content, "btnEdit", "popup_edit", {0, -4.55f, 0}, {220, 60}, root, "OnClickEditLevel", kGreyButton))
      handler->btnEdit = edit->gameObject();
  });
}
