// The template "ChallengeScene": the title and the time left at the top, the coin counter, the five
// level balls on a winding road, and the bottom bar with the store, settings and map buttons (lifted
// above the banner by the handler).
#include <string>

#include "engine/input/ui_item.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "events/challenge_level_handler.h"
#include "events/challenge_scene_handler.h"
#include "events/live_event_templates.h"
#include "scene/button_tween.h"
#include "scene/locale.h"
#include "scene/screen_layout.h"
#include "screens/map_sprites.h"
#include "screens/popup_layout.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr engine::Color kBackdrop{0.10f, 0.08f, 0.22f, 1};
constexpr engine::Color kInk{0.10f, 0.09f, 0.14f, 1};
// The ball's pixel size divided by 48. The collider takes it as width and height before the root's
// scale of kBallScale, so a new ball sprite size carries through to the touch area.
constexpr float kBallUnits = map_sprites::kBallPixels / 48;
constexpr float kBallScale = 1.35f;
// Indexed by slot, so it needs an entry for each slot the loop below builds. The places climb from
// y -5 to 5.2 and alternate sides until the last, which is centred.
constexpr Vector3 kBallPlaces[] = {{-3.2f, -5.0f, 0}, {2.6f, -2.6f, 0}, {-2.6f, 0.0f, 0}, {2.8f, 2.6f, 0}, {0, 5.2f, 0}};
// Depth offset of the number over its ball. The padlock takes twice this, and the highlight goes
// the other way to 0.1.
constexpr float kFront = -0.1f;
constexpr engine::Vector2 kButtonPixels{170, 72};

// Places the new object in its parent's local space and returns the object rather than the
// renderer, so callers can hang children on it or fetch the component they need.
GameObject* Sprite(GameObject& parent, const std::string& name, std::string_view sprite, Vector3 at) {
  GameObject* go = GameObject::Create(name, &parent);
  go->transform().SetLocalPosition(at);
  go->AddComponent<engine::SpriteRenderer>(sprite);
  return go;
}

// Builds one ball and wires the handler's fields by hand. The locked and the unlocked look are
// both built and left active; choosing between them by state is the handler's part.
ChallengeLevelHandler* AddBall(GameObject& parent, int slot) {
  GameObject* root = GameObject::Create("level" + std::to_string(slot), &parent);
  root->transform().SetLocalPosition(kBallPlaces[slot]);
  root->transform().SetLocalScale({kBallScale, kBallScale, 1});
  auto* ball = root->AddComponent<ChallengeLevelHandler>();
  ball->boxCollider = root->AddComponent<engine::BoxCollider>(Vector3::zero(), Vector3{kBallUnits, kBallUnits, 0.2f});
  auto* item = root->AddComponent<engine::UIItem>();
  item->sendMessageTarget = root;
  // The click is delivered by method name, as a string, so renaming the handler's method without
  // changing this text would still compile.
  item->SendMessageOnClickMethodName = "OnClick_Self";
  root->AddComponent<ButtonTween>()->uiItem = item;
  ball->curEffect = Sprite(*root, "curEffect", map_sprites::kCurrent, {0, 0, 0.1f});
  GameObject* unlocked = GameObject::Create("unlockObj", root);
  // The object carries its sprite's name; the tests read a ball's colour from that object name.
  const std::string first = std::string(ChallengeLevelHandler::kBallSpritePrefix) + ball->colors[0];
  ball->btnSprite = Sprite(*unlocked, first, first, Vector3::zero())->GetComponent<engine::SpriteRenderer>();
  ball->unlockObj = unlocked;
  GameObject* locked = Sprite(*root, "lockObj", map_sprites::kLockedBall, Vector3::zero());
  // A child of the locked ball, so the padlock shows and hides with it.
  Sprite(*locked, "lock", map_sprites::kLock, {0.6f, -0.58f, kFront * 2});
  ball->lockObj = locked;
  engine::TextMesh* label = AddTextLabel(*root, "levelnum", "0", {0, -0.04f, kFront}, 0.62f, kInk);
  label->SetFontSize(ChallengeLevelHandler::kFontSize);
  // Dividing by the font size makes the number 0.62 tall at kFontSize, and changing the font size
  // alone then rescales it. The tests expect 6.5 on a cleared ball and 5.85 on a locked one, which
  // is 0.9 of the size.
  label->SetCharacterSize(0.62f / ChallengeLevelHandler::kFontSize);
  ball->levelnum = label;
  return ball;
}

}  // namespace

void RegisterChallengeSceneTemplate() {
  engine::Resources::RegisterTemplate(ChallengeSceneHandler::kName, [](GameObject& root) {
    AddScreenCamera(root, kBackdrop);
    GameObject::Create("curtain", &root)->AddComponent<engine::BoxCollider>();
    auto* handler = root.AddComponent<ChallengeSceneHandler>();

    // The builder looks the words up when it runs, so the labels take the language in force at
    // that moment.
    AddTextLabel(root, "title", Locale::GetString("challenge_title"), {-1.3f, 8.2f, 0}, 0.8f, popup_layout::kGold);
    AddTextLabel(root, "endsIn", Locale::GetString("challenge_ends"), {-2.6f, 7.1f, 0}, 0.45f, popup_layout::kSoft);
    handler->challengeTime = AddTextLabel(root, "challengeTime", "00:00:00", {0, 7.1f, 0}, 0.5f, popup_layout::kWhite);
    GameObject* counter = popup_layout::AddSprite(root, "coinCounter", "popup_counter", {4.6f, 9.35f, 0.05f}, 1);
    popup_layout::AddSprite(*counter, "coinIcon", "img_coin_s", {-0.9f, 0, -0.05f});
    handler->coincount = AddTextLabel(*counter, "coincount", "0", {0.25f, 0, -0.05f}, 0.45f, popup_layout::kWhite);

    GameObject* road = GameObject::Create("levels", &root);
    // The handler's list is filled in slot order, so levels[i] is the ball at kBallPlaces[i] named
    // "level" + i; the tests rely on that index.
    for (int slot = 0; slot < 5; ++slot) handler->levels.emplace_back(AddBall(*road, slot));

    GameObject* bottom = GameObject::Create("bottom", &root);
    // One parent for the three buttons, so moving this object moves the whole bar.
    bottom->transform().SetLocalPosition({0, -10, -1});
    // The message goes to the root, where the scene handler sits, and again finds its method by
    // name.
    popup_layout::AddButton(*bottom, "btn_store", Locale::GetString("challenge_store"), {-3.8f, 1.0f, 0}, kButtonPixels,
                            0.45f, &root, "OnClickStore");
    popup_layout::AddButton(*bottom, "btn_setting", Locale::GetString("challenge_settings"), {0, 1.0f, 0}, kButtonPixels,
                            0.45f, &root, "OnClickSetting");
    popup_layout::AddButton(*bottom, "btn_quit", Locale::GetString("challenge_map"), {3.8f, 1.0f, 0}, kButtonPixels,
                            0.45f, &root, "OnClickQuit");
    handler->bottom = bottom;

    GameObject* deco = GameObject::Create("xmasDeco", &root);
    deco->transform().SetLocalPosition({0, 9.6f, -2});
    // Seven flakes 2 units apart, from x -6 for i = 0 to x 6 for i = 6, centred on the parent.
    for (int i = 0; i < 7; ++i)
      Sprite(*deco, "flake" + std::to_string(i), map_sprites::kSnowflake, {-6.0f + 2.0f * static_cast<float>(i), 0, 0});
    // Hiding the parent hides all the flakes, so activating this one object is enough to show the
    // row.
    deco->SetActive(false);
    handler->xmasDeco = deco;
  });
}
