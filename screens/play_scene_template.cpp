// The template "PlayScene", a stand-in for the level-play screen: the puzzle's play area with its level
// controller, a line with the level and its moves, the pause button, and the stand-in note. Its "PlayArea", an invisible
// canvas element over the screen, is where a test driver finds the play field in the page source and puts
// its finger; it catches no touch itself, so every finger still reaches the game's input.
#include <string>

#include "engine/physics/box_collider.h"
#include "engine/render/toolkit_camera.h"
#include "engine/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "puzzle/puzzle_play_area.h"
#include "scene/locale.h"
#include "scene/screen_layout.h"
#include "screens/play_stand_in.h"
#include "screens/popup_layout.h"
#include "screens/screens_templates.h"

namespace {

constexpr engine::Color kBackdrop{0.07f, 0.09f, 0.18f, 1};
constexpr engine::Color kSoft{0.75f, 0.80f, 0.92f, 1};
// Score texts and popups stand up to 55 units in front of the board; the camera stands well before them.
constexpr float kCameraDistance = 100;
constexpr engine::Vector3 kPauseButton{6.05f, 9.3f, -1};  // right of the star bar

void AddPlayArea(engine::GameObject& root) {
  engine::GameObject* area = engine::GameObject::Create("PlayArea", &root);
  area->AddComponent<engine::RectTransform>();
  area->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
  auto* image = area->AddComponent<engine::Image>();
  image->SetColor({0, 0, 0, 0});
  image->SetRaycastTarget(false);
}

}  // namespace

void RegisterPlaySceneTemplate() {
  engine::Resources::RegisterTemplate("PlayScene", [](engine::GameObject& root) {
    engine::ToolkitCamera* cam = AddScreenCamera(root, kBackdrop);
    cam->transform().SetLocalPosition({0, 0, -kCameraDistance});
    engine::GameObject::Create("curtain", &root)->AddComponent<engine::BoxCollider>();

    auto* handler = root.AddComponent<PlayStandIn>();
    handler->puzzle = PuzzlePlayArea::Build(root, cam);
    handler->info = AddTextLabel(root, "info", std::string(), {0, -9.2f, 0}, 0.42f, kSoft);
    handler->leftLine = engine::GameObject::Create("leftLine", &root);
    popup_layout::AddIconButton(root, "btnPause", "btn_pause", std::string(), kPauseButton, root, "OnClickPause");
    AddTextLabel(root, "note", PlayStandIn::OneLine(Locale::GetString("screen_standin")), {0, -9.68f, 0}, 0.3f, kSoft);
    AddPlayArea(root);
  });
}
