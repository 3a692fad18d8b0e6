// "LeaderboardCanvas": the leaderboard's own screen canvas, over the game, scaled from the 640 x 960
// reference; it carries the popup stack with its two popup templates, the exchange's controller and
// the country list. Its curtain dims the game behind an open popup and, through the canvas's UI camera
// and a collider in front of it, keeps touches off the game's buttons beneath. The canvas lives
// through engine-scene loads, so a main scene loaded again finds it and brings no second one.

#include "engine/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "events/leaderboard_controller.h"
#include "events/leaderboard_layout.h"
#include "events/leaderboard_templates.h"
#include "events/popup_controller.h"
#include "events/resources_controller.h"

namespace L = LeaderboardLayout;
using engine::GameObject;

namespace {

// The camera and the curtain's collider stand far from the game's world, on a layer of their own, so
// the camera's rays meet nothing but the curtain.
constexpr engine::Vector3 kAway{10000, 0, 0};
constexpr int kCurtainLayer = 5;

}  // namespace

void RegisterLeaderboardCanvasTemplate() {
  engine::Resources::RegisterTemplate(std::string(kLeaderboardCanvasTemplate), [](GameObject& root) {
    if (GameObject* kept = GameObject::Find(kLeaderboardCanvasTemplate); kept && kept != &root && kept->keepAlive()) {
      root.SetActive(false);
      engine::Object::Destroy(&root);
      return;
    }
    root.transform().SetPosition(kAway);
    root.AddComponent<engine::RectTransform>();
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(L::kCanvasOrder);
    auto* scaler = root.AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(L::kReference);

    GameObject* cam = GameObject::Create("UICamera", &root);
    cam->transform().SetLocalPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::Nothing);
    camera->SetCullingMask(1u << kCurtainLayer);
    camera->SetDepth(1000);

    GameObject* curtain = L::Fill("Curtain", &root);
    L::AddImage(curtain, "", L::kCurtain);
    curtain->SetLayer(kCurtainLayer);
    curtain->AddComponent<engine::BoxCollider>(engine::Vector3::zero(), engine::Vector3{100000, 100000, 1});
    curtain->SetActive(false);

    root.AddComponent<ResourcesController>();
    auto* controller = root.AddComponent<LeaderboardController>();
    controller->curtain = curtain;
    auto* popups = root.AddComponent<PopupController>();
    popups->canvas = canvas;
    popups->canvasScaler = scaler;
    popups->cameraUi = camera;
    popups->popupTemplates = {std::string(kLeaderboardLoginPopupTemplate), std::string(kLeaderboardPopupTemplate)};
  });
}
