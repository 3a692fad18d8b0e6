// The loading scene "Loading": the game's name and a waiting line on a dark backdrop while the loading
// handler brings up the main scene "Play".
#include <string>

#include "engine/engine_scene.h"
#include "engine/game_object.h"
#include "scene/loading_handler.h"
#include "scene/locale.h"
#include "scene/scene_templates.h"
#include "scene/screen_layout.h"

namespace {

constexpr engine::Color kBackdrop{0.07f, 0.09f, 0.18f, 1};
constexpr engine::Color kTitleColour{1.0f, 0.85f, 0.35f, 1};
constexpr engine::Color kLineColour{0.85f, 0.88f, 0.95f, 1};

}  // namespace

void RegisterLoadingScene() {
  engine::SceneManager::Register(std::string(kLoadingSceneName), [] {
    engine::GameObject* root = engine::GameObject::Create(std::string(kLoadingSceneName));
    engine::ToolkitCamera* cam = AddScreenCamera(*root, kBackdrop);
    AddTextLabel(*root, "title", Locale::GetString("title"), {0, 2, 0}, 1.6f, kTitleColour);
    AddTextLabel(*root, "message", Locale::GetString("loading"), {0, -1, 0}, 0.8f, kLineColour);
    root->AddComponent<LoadingHandler>()->cam = cam;
  });
}
