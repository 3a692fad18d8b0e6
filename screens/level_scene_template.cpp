// The template "LevelScene": the level map. Portrait, 640 x 960 in the 20-unit design band: the
// scroll area fills the view, its window from the view's lower edge to its upper edge, and its content
// holds the balls and road the map builds and, above the last package, the sign of what is coming.
// The marker in the middle of the view decides which package is in view.
#include <string>

#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "scene/layout_design.h"
#include "scene/locale.h"
#include "scene/scroll_area.h"
#include "scene/screen_layout.h"
#include "screens/level_scene_handler.h"
#include "screens/map_sprites.h"
#include "screens/screens_templates.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr engine::Color kBackdrop{0.10f, 0.21f, 0.30f, 1};
constexpr engine::Color kGold{1.0f, 0.85f, 0.35f, 1};
constexpr float kHalfView = LayoutDesign::kBandHalfHeight;
// Wide and tall enough for the view in either orientation.
constexpr Vector3 kTouchArea{40, 40, 0.1f};
constexpr engine::Vector2 kSignPixels{400, 128};
constexpr float kSignBelowTop = 2.6f;

GameObject* Marker(GameObject& parent, const char* name, Vector3 at) {
  GameObject* go = GameObject::Create(name, &parent);
  go->transform().SetLocalPosition(at);
  return go;
}

GameObject* BuildSign(GameObject& contents) {
  GameObject* sign = Marker(contents, "comingsoon", {0, 0, -5});
  GameObject* panel = Marker(*sign, "panel", {0, -kSignBelowTop, 0});
  auto* board = panel->AddComponent<engine::SpriteRenderer>(map_sprites::kSign);
  board->SetDrawMode(engine::SpriteDrawMode::Sliced);
  board->SetDimensions(kSignPixels);
  AddTextLabel(*sign, "label", Locale::GetString("map_coming_soon"), {0, -kSignBelowTop, -0.1f}, 0.56f, kGold);
  return sign;
}

GameObject* BuildCurtain(GameObject& root) {
  GameObject* curtain = Marker(root, "levelCurtain", {0, 0, -8});
  auto* sheet = curtain->AddComponent<engine::SpriteRenderer>("white");
  sheet->SetDrawMode(engine::SpriteDrawMode::Sliced);
  sheet->SetDimensions({kTouchArea.x * 48, kTouchArea.y * 48});
  sheet->SetColor(engine::Color::black().WithAlpha(0.6f));
  curtain->AddComponent<engine::BoxCollider>(Vector3::zero(), kTouchArea);
  curtain->SetActive(false);
  return curtain;
}

GameObject* BuildXmasDeco(GameObject& root) {
  GameObject* deco = Marker(root, "xmasDeco", {0, kHalfView - 0.7f, -6});
  for (int i = 0; i < 11; ++i) {
    GameObject* flake = Marker(*deco, ("flake" + std::to_string(i)).c_str(),
                               {-6.0f + 1.2f * static_cast<float>(i), i % 2 ? -0.35f : 0.1f, 0});
    flake->AddComponent<engine::SpriteRenderer>(map_sprites::kSnowflake);
  }
  deco->SetActive(false);
  return deco;
}

}  // namespace

void RegisterLevelSceneTemplate() {
  engine::Resources::RegisterTemplate("LevelScene", [](GameObject& root) {
    engine::ToolkitCamera* cam = AddScreenCamera(root, kBackdrop);
    GameObject::Create("curtain", &root)->AddComponent<engine::BoxCollider>();

    GameObject* scrollGo = Marker(root, "scroll", {0, -kHalfView, 0});
    // Behind the balls, so a touch on a ball reaches its button first.
    scrollGo->AddComponent<engine::BoxCollider>(Vector3{0, kHalfView, 1}, kTouchArea);
    auto* area = scrollGo->AddComponent<ScrollArea>();
    area->viewCamera = cam;
    GameObject* contents = Marker(*scrollGo, "contents", Vector3::zero());
    area->contentContainer = contents;

    auto* handler = root.AddComponent<LevelSceneHandler>();
    handler->scroll = area;
    handler->comingsoon = BuildSign(*contents);
    handler->scrollTop = Marker(root, "scrollTop", {0, kHalfView, 0});
    handler->scrollBottom = Marker(root, "scrollBottom", {0, -kHalfView, 0});
    handler->curScrollPos = Marker(root, "curScrollPos", Vector3::zero());
    handler->levelCurtain = BuildCurtain(root);
    handler->xmasDeco = BuildXmasDeco(root);
  });
}
