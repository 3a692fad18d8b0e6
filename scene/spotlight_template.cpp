// The template "Spotlight": a dark plane over the view with the spot's hole cut out of it, the spot (a
// circle until a transition picks its shape) and a camera of its own in front of every screen and popup.
#include <memory>

#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources.h"
#include "scene/gui_scene_spotlight.h"
#include "scene/scene_templates.h"
#include "scene/spotlight_mask.h"

namespace {

constexpr engine::Color kCoverColour{0, 0, 0, 1};
constexpr float kCameraDistance = 10;
constexpr float kCameraDepth = 900;  // above every screen, overlay and popup camera
constexpr float kViewHalfHeight = 10;  // the 20-unit design band

}  // namespace

void RegisterSpotlightTemplate() {
  engine::Resources::RegisterTemplate(std::string(GUISceneSpotlight::kTemplate), [](engine::GameObject& root) {
    engine::GameObject* plane = engine::GameObject::Create("plane", &root);
    plane->AddComponent<engine::MeshFilter>();
    auto* cover = plane->AddComponent<engine::MeshRenderer>();
    auto material = std::make_shared<engine::Material>("SpotlightCover");
    material->SetColor(kCoverColour);
    cover->SetSharedMaterial(std::move(material));
    plane->AddComponent<SpotlightMask>();

    engine::GameObject* spot = engine::GameObject::Create("spot", &root);
    spot->AddComponent<engine::MeshFilter>(GUISceneSpotlight::GetCircleMesh());
    spot->transform().SetLocalScale(engine::Vector3::zero());

    engine::GameObject* camGo = engine::GameObject::Create("cam", &root);
    camGo->transform().SetLocalPosition({0, 0, -kCameraDistance});
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->SetOrthographicSize(kViewHalfHeight);
    cam->SetClearFlags(engine::CameraClearFlags::Depth);
    cam->SetDepth(kCameraDepth);
    cam->SetFarClipPlane(2 * kCameraDistance);
  });
}
