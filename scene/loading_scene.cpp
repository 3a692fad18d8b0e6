// The loading scene "Loading": the game's name where the first screens show it, a waiting line and
// the progress bar filling from the left on a dark backdrop while the loading handler brings up the
// main scene "Play".
#include <string>

#include "engine/engine_scene.h"
#include "engine/game_object.h"
#include "engine/render/sprite_catalogue.h"
#include "scene/loading_handler.h"
#include "scene/locale.h"
#include "scene/scene_templates.h"
#include "scene/screen_layout.h"
#include "scene/sprite_progress_bar.h"

namespace {

// The look of the stand-in screens the loading scene gives way to.
constexpr engine::Color kBackdrop{0.07f, 0.09f, 0.18f, 1};
constexpr engine::Color kTitleColour{1.0f, 0.85f, 0.35f, 1};
constexpr engine::Color kLineColour{0.75f, 0.80f, 0.92f, 1};
constexpr engine::Color kTrackFill{0.16f, 0.20f, 0.32f, 0.95f};
constexpr engine::Color kTrackEdge{0.55f, 0.65f, 0.9f, 1};

constexpr std::string_view kTrackSprite = "loading_bar_track";
constexpr std::string_view kFillSprite = "loading_bar_fill";

void RegisterLoadingSprites() {
  // The fill sits inside the track's outline with a few pixels of track around it.
  engine::SpriteCatalogue::Register(PillDrawing(std::string(kTrackSprite), kTrackFill, kTrackEdge, 432, 40, 3));
  engine::SpriteCatalogue::Register(PillDrawing(std::string(kFillSprite), kTitleColour, kTitleColour, 416, 24, 0));
}

SpriteProgressBar* AddProgressBar(engine::GameObject& root, engine::Vector3 at) {
  engine::GameObject* track = engine::GameObject::Create("progressTrack", &root);
  track->transform().SetLocalPosition({at.x, at.y, at.z + 1});  // behind the fill
  track->AddComponent<engine::SpriteRenderer>(kTrackSprite);
  engine::GameObject* fill = engine::GameObject::Create("progress", &root);
  fill->transform().SetLocalPosition(at);
  auto* bar = fill->AddComponent<SpriteProgressBar>(kFillSprite);
  // The bar's rounded left end stays in the track; the right edge moves with the load.
  bar->SetIsLeftDraw(true);
  return bar;
}

}  // namespace

void RegisterLoadingScene() {
  RegisterLoadingSprites();
  engine::SceneManager::Register(std::string(kLoadingSceneName), [] {
    engine::GameObject* root = engine::GameObject::Create(std::string(kLoadingSceneName));
    engine::ToolkitCamera* cam = AddScreenCamera(*root, kBackdrop);
    AddTextLabel(*root, "title", Locale::GetString("title"), {0, 7.5f, 0}, 1.4f, kTitleColour);
    AddTextLabel(*root, "message", Locale::GetString("loading"), {0, 1.1f, 0}, 0.8f, kLineColour);
    auto* handler = root->AddComponent<LoadingHandler>();
    handler->cam = cam;
    handler->progress = AddProgressBar(*root, {0, -0.6f, 0});
  });
}
