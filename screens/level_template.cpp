// The template "Level": one level ball of the map (pooled). A tap anywhere on it reaches
// LevelHandler::OnClick_Self; the ball squeezes while pressed.
#include "engine/input/ui_item.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/resources.h"
#include "scene/animate_direction.h"
#include "scene/button_tween.h"
#include "screens/level_handler.h"
#include "screens/map_sprites.h"
#include "screens/screens_templates.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Used as both width and height of the collider, so the tappable area keeps to the ball and leaves
// out the stars that stick out above it.
constexpr float kBallUnits = map_sprites::kBallPixels / 48;
constexpr engine::Color kInk{0.10f, 0.09f, 0.14f, 1};
constexpr float kLabelLineHeight = 0.62f;  // at the full font size
// In front of the ball: its number, lock, stars and box; behind it, the ring of the level to play.
constexpr float kFront = -0.1f;
// Left, middle and right, the middle one raised; the index here is also the index in
// LevelHandler's star list.
constexpr Vector3 kStarPlaces[] = {{-0.64f, 0.84f, kFront}, {0, 1.06f, kFront}, {0.64f, 0.84f, kFront}};

// The position is local to the parent, so children of unlockObj and lockObj move and hide together
// with them.
GameObject* Sprite(GameObject& parent, const std::string& name, std::string_view sprite, Vector3 at) {
  GameObject* go = GameObject::Create(name, &parent);
  go->transform().SetLocalPosition(at);
  go->AddComponent<engine::SpriteRenderer>(sprite);
  return go;
}

}  // namespace

// Only registers the builder. The lambda makes the children of a given root and hands each one the
// handler needs to its field.
void RegisterLevelTemplate() {
  engine::Resources::RegisterTemplate(std::string(LevelHandler::kTemplateName), [](GameObject& root) {
    auto* ball = root.AddComponent<LevelHandler>();
    root.AddComponent<engine::BoxCollider>(Vector3::zero(), Vector3{kBallUnits, kBallUnits, 0.2f});
    auto* item = root.AddComponent<engine::UIItem>();
    // The click travels by name, so this string must match the name the handler answers to; a
    // mismatch would still compile.
    item->sendMessageTarget = &root;
    item->SendMessageOnClickMethodName = "OnClick_Self";
    root.AddComponent<ButtonTween>()->uiItem = item;

    // A positive z puts the ring behind the ball, against the negative kFront of the things before
    // it.
    GameObject* ring = Sprite(root, "curEffect", map_sprites::kCurrent, {0, 0, 0.1f});
    ring->AddComponent<AnimateDirection>()->nextScale = {1.12f, 1.12f, 1};
    ball->curEffect = ring;

    GameObject* unlocked = GameObject::Create("unlockObj", &root);
    ball->btnSprite = Sprite(*unlocked, std::string(LevelHandler::kBallSpritePrefix) + "green",
                             std::string(LevelHandler::kBallSpritePrefix) + "green", Vector3::zero())
                          ->GetComponent<engine::SpriteRenderer>();
    ball->unlockObj = unlocked;

    GameObject* locked = Sprite(root, "lockObj", map_sprites::kLockedBall, Vector3::zero());
    Sprite(*locked, "lock", map_sprites::kLock, {0.6f, -0.58f, kFront * 2});
    // Hidden while unlockObj stays active, so a freshly built ball shows its unlocked look.
    locked->SetActive(false);
    ball->lockObj = locked;

    GameObject* label = GameObject::Create("levelnum", &root);
    label->transform().SetLocalPosition({0, -0.04f, kFront});
    auto* text = label->AddComponent<engine::TextMesh>("0");
    text->SetFontSize(LevelHandler::kFontSize);
    // Size times font size stays 0.62, so another kFontSize leaves the line height as it is.
    text->SetCharacterSize(kLabelLineHeight / LevelHandler::kFontSize);
    text->SetColor(kInk);
    ball->levelnum = text;

    for (int i = 0; i < 3; ++i) {
      GameObject* star = Sprite(root, "star" + std::to_string(i), map_sprites::kStar, kStarPlaces[i]);
      star->SetActive(false);
      ball->star.emplace_back(star);
    }
    // At z -0.2 it lies before the stars at -0.1, as it sits close to the right one.
    GameObject* box = Sprite(root, "box", map_sprites::kBox, {0.8f, 0.6f, kFront * 2});
    box->SetActive(false);
    ball->box = box;
  });
}
