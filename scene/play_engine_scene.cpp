#include "scene/play_engine_scene.h"

#include <array>

#include "engine/audio/audio_listener.h"
#include "engine/engine.h"
#include "engine/engine_scene.h"
#include "engine/game_object.h"
#include "engine/resources.h"
#include "engine/render/toolkit_camera.h"
#include "platform/debugger.h"
#include "scene/director.h"
#include "scene/orientation_observer.h"
#include "scene/scene.h"
#include "scene/text_mesh_ex.h"

namespace {

std::array<std::vector<std::string>, 4>& Lists() {
  static std::array<std::vector<std::string>, 4> lists;
  return lists;
}

const bool resetHooked = (engine::Engine::AddResetHook([] { PlayEngineScene::ResetForTests(); }), true);

size_t Index(PlayEngineScene::Role role) { return static_cast<size_t>(role); }

void BuildMembers(engine::GameObject* root, PlayEngineScene::Role role) {
  for (const std::string& member : PlayEngineScene::Members(role)) {
    engine::GameObject* made = engine::GameObject::Instantiate(member, root);
    if (!made) {
      Hollyfen::Debugger::LogError("PlayEngineScene : the member template \"" + member + "\" is missing");
      continue;
    }
    // Out of sight until the screen manager enters it (it wakes then): no frame before the first screen
    // change draws every screen, popup and overlay at once.
    if (role != PlayEngineScene::Role::Standalone) made->SetActive(false);
  }
}

void BuildRoot(std::string_view name, std::string_view tag, PlayEngineScene::Role role) {
  engine::GameObject* root = engine::GameObject::Create(std::string(name));
  root->SetTag(std::string(tag));
  BuildMembers(root, role);
}

}  // namespace

void PlayEngineScene::Register() {
  (void)resetHooked;
  engine::SceneManager::Register(std::string(kName), &PlayEngineScene::Build);
}

void PlayEngineScene::AddMember(Role role, std::string templateName) {
  Lists()[Index(role)].push_back(std::move(templateName));
}

const std::vector<std::string>& PlayEngineScene::Members(Role role) { return Lists()[Index(role)]; }

void PlayEngineScene::Build() {
  // The director first: waking, it starts the platform the members may need when they wake.
  engine::GameObject* director = engine::GameObject::Create(std::string(kDirectorName));
  director->AddComponent<Director>();
  director->AddComponent<TextMeshEx>();  // the count-up the screens run their numbers on
  BuildRoot(kScreenRootName, Scene::kSceneRootTag, Role::Screen);
  BuildRoot(kPopupRootName, Scene::kPopupRootTag, Role::Popup);
  BuildRoot(kOverlayRootName, Scene::kOverlayRootTag, Role::Overlay);
  BuildMembers(nullptr, Role::Standalone);
  AddLayoutCamera();
}

void PlayEngineScene::AddLayoutCamera() {
  // The main camera the anchors measure the screen with; it draws nothing (the screens have their own
  // cameras), it only clears behind them. It carries the audio listener.
  engine::GameObject* cam = engine::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 0, -10});
  auto* camera = cam->AddComponent<engine::ToolkitCamera>();
  cam->AddComponent<engine::AudioListener>();  // the ears of the scene, as sounds that check for them expect
  camera->SetBackgroundColor(engine::Color::black());
  camera->SetCullingMask(0);
  camera->SetDepth(-100);
  engine::GameObject::Create("OrientationObserver")->AddComponent<OrientationObserver>();
}

void PlayEngineScene::ResetForTests() {
  for (auto& list : Lists()) list.clear();
}
