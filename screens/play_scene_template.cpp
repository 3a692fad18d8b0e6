// The template "PlayScene", the level-play screen, laid out for the portrait design (640 x 960, the
// 20-unit band): the puzzle's play area with its level controller; the top bar with the level, the
// score, the star bar, the moves, the add-move and pause buttons; the board between its two walls; the
// bottom bar with the launcher, its queue and swap arrows, the two booster gauges and the booster bar;
// the 10-moves sign, the booster and clear animations, the fireworks and the Christmas decoration.
// The handler moves the top bar to the top of the view and the bottom bar above the banner. "PlayArea",
// an invisible canvas element over the screen, is where a test driver finds the play field in the page
// source and puts its finger; it catches no touch itself, so every finger still reaches the game's input.
#include <string>

#include "engine/input/ui_item.h"
#include "engine/physics/box_collider.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_catalogue.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/toolkit_camera.h"
#include "engine/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "puzzle/bubble_progress.h"
#include "puzzle/combo_progress.h"
#include "puzzle/puzzle_ctrl.h"
#include "puzzle/puzzle_play_area.h"
#include "scene/locale.h"
#include "scene/screen_layout.h"
#include "screens/item.h"
#include "screens/play_scene_handler.h"
#include "screens/quest_notification.h"
#include "screens/screens_templates.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr engine::Color kBackdrop{0.07f, 0.09f, 0.18f, 1};
constexpr engine::Color kGold{1.0f, 0.85f, 0.35f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kSoft{0.75f, 0.80f, 0.92f, 1};
constexpr engine::Color kBar{0.12f, 0.15f, 0.27f, 1};
constexpr engine::Color kBarEdge{0.45f, 0.55f, 0.85f, 1};
// Score texts and popups stand up to 55 units in front of the board; the camera stands well before them.
constexpr float kCameraDistance = 100;
// The bars lie behind what is on them and in front of the board and the walls.
constexpr float kBarZ = 1.5f;
constexpr float kWallZ = 3;
// The bars' lines in the design: the top of the band and its bottom, which the handler moves.
constexpr float kDesignTop = 10;
constexpr float kDesignBottom = -10;
constexpr float kTopBarHeight = 1.6f;
constexpr float kBottomBarHeight = 2.6f;
constexpr float kBarWidth = 40;  // wider than any view
constexpr float kBarOverhang = 12;  // the bars' backgrounds reach this far past the view's edge
// Top bar, from its line down.
constexpr Vector3 kLevelText{-6.2f, -0.42f, 0};
constexpr Vector3 kScoreText{-6.2f, -1.1f, 0};
constexpr float kScoreLine = 0.6f;
constexpr Vector3 kStarBar{-0.3f, -0.8f, 0};
constexpr Vector3 kMovesCaption{3.75f, -0.42f, 0};
constexpr Vector3 kMovesCount{3.75f, -1.1f, 0};
constexpr Vector3 kAddMove{4.95f, -0.8f, -0.5f};
constexpr Vector3 kQuestDock{9.5f, -2.4f, -1.5f};
constexpr Vector3 kPause{6.0f, -0.8f, -0.5f};
constexpr Vector3 kXmasDeco{-6.3f, -0.2f, -0.6f};
// Bottom bar, from its line up: the booster bar along the bottom, the swap arrows' button over the
// next bubble of the queue.
constexpr float kBoosterY = 0.65f;
constexpr float kBoosterSpacing = 2.4f;
constexpr Vector3 kBallChange{-1.9f, 2.15f, -1};
constexpr Vector3 kBoosterFlash{4.6f, 3.3f, -20};
// Screen middle: the 10-moves sign, the clear ribbon and its fireworks.
constexpr Vector3 kSignHome{0, 1.0f, 0};
constexpr Vector3 kClearRibbon{0, 1.5f, -20};
constexpr Vector3 kFireworks{0, 4.0f, -21};
constexpr float kSignLine = 0.5f;

struct Booster {
  const char* name;
  const char* icon;
  const char* method;
  engine::Ref<Item> PlaySceneHandler::*field;
};
constexpr Booster kBoosters[] = {{"fire", "icon_bomb", "OnClickFire", &PlaySceneHandler::fire},
                                 {"lightning", "icon_lightning", "OnClickLightning", &PlaySceneHandler::lightning},
                                 {"rainbow", "icon_rainbow", "OnClickRainbow", &PlaySceneHandler::rainbow},
                                 {"beam", "icon_beam", "OnClickBeam", &PlaySceneHandler::beam}};
// A booster button's badges, from its middle: the count, the plus and the unlimited mark share the
// top-right corner; the lock covers the icon's lower half.
constexpr Vector3 kBadge{0.62f, 0.42f, -0.2f};
constexpr Vector3 kLock{0, -0.1f, -0.3f};
constexpr Vector2 kButtonSize{1.6f, 1.3f};
constexpr Vector3 kCancelIcon{0, 0, -0.5f};

GameObject* Child(GameObject& parent, const char* name, Vector3 at) {
  GameObject* go = GameObject::Create(name, &parent);
  go->transform().SetLocalPosition(at);
  return go;
}

engine::SpriteRenderer* Sprite(GameObject& parent, const char* name, const char* sprite, Vector3 at, float scale = 1) {
  GameObject* go = Child(parent, name, at);
  go->transform().SetLocalScale(scale);
  return go->AddComponent<engine::SpriteRenderer>(sprite);
}

// A bar's background: a strip across the view, `height` deep on the screen's side of its line (above it
// for a bottom bar) and on to past the view's edge on the other.
void AddBarBackground(GameObject& bar, float height, bool up) {
  const float total = height + kBarOverhang;
  const float middle = (height - kBarOverhang) / 2;
  engine::SpriteRenderer* back = Sprite(bar, "background", "play_bar", {0, up ? middle : -middle, kBarZ});
  back->SetDrawMode(engine::SpriteDrawMode::Sliced);
  back->SetDimensions({kBarWidth * 48, total * 48});
}

void Clicks(GameObject& go, GameObject& screen, const char* method) {
  auto* item = go.AddComponent<engine::UIItem>();
  item->sendMessageTarget = &screen;
  item->SendMessageOnClickMethodName = method;
}

// A round button that sends `method` to the screen's handler when tapped.
GameObject* AddButton(GameObject& parent, GameObject& screen, const char* name, const char* sprite, Vector3 at,
                      const char* method) {
  engine::SpriteRenderer* icon = Sprite(parent, name, sprite, at);
  GameObject* go = icon->gameObject();
  go->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 1.0f, 0.2f});
  Clicks(*go, screen, method);
  return go;
}

engine::Animator* AddFlash(GameObject& parent, const char* name, const char* sprite, Vector3 at, float seconds) {
  engine::SpriteRenderer* look = Sprite(parent, name, sprite, at);
  auto* animation = look->gameObject()->AddComponent<engine::Animator>();
  animation->AddState("play", seconds, false, sprite);
  look->gameObject()->SetActive(false);
  return animation;
}

void AddPlayArea(GameObject& root) {
  GameObject* area = GameObject::Create("PlayArea", &root);
  area->AddComponent<engine::RectTransform>();
  area->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
  auto* image = area->AddComponent<engine::Image>();
  image->SetColor({0, 0, 0, 0});
  image->SetRaycastTarget(false);
}

void Reparent(GameObject* go, GameObject& parent) {
  if (go) go->SetParent(&parent, true);
}

// One button of the booster bar with its badges; the handler draws which of them show.
Item* AddBoosterButton(GameObject& bar, GameObject& screen, const Booster& b, Vector3 at) {
  GameObject* button = Child(bar, b.name, at);
  button->AddComponent<engine::BoxCollider>()->SetSize({kButtonSize.x, kButtonSize.y, 0.2f});
  Clicks(*button, screen, b.method);
  auto* item = button->AddComponent<Item>();
  item->itemBg = Sprite(*button, "itemBg", "play_booster_slot", {0, 0, 0.1f});
  item->item = Sprite(*button, "item", b.icon, {}, 0.8f);
  item->itemCountBg = Sprite(*button, "itemCountBg", "play_item_count", kBadge);
  item->itemCount = AddTextLabel(*item->itemCountBg->gameObject(), "itemCount", "0", {0, 0, -0.05f}, 0.36f, kWhite);
  item->itemPlus = Sprite(*button, "itemPlus", "play_item_plus", kBadge);
  item->itemUnlimit = Sprite(*button, "itemUnlimit", "play_item_unlimit", kBadge);
  item->itemLock = Sprite(*button, "itemLock", "play_item_lock", kLock)->gameObject();
  item->SetItemActive(false, false, false, 0);
  return item;
}

void BuildTopBar(GameObject& root, PlaySceneHandler& handler, PuzzleCtrl& pc) {
  GameObject* top = Child(root, "top", {0, kDesignTop, 0});
  handler.top = top;
  AddBarBackground(*top, kTopBarHeight, false);
  engine::TextMesh* level = AddTextLabel(*top, "info", std::string(), kLevelText, 0.5f, kSoft);
  level->SetAnchor(engine::TextAnchor::MiddleLeft);
  handler.info = level;
  if (engine::TextMesh* score = pc.scoreText.get()) {
    Reparent(score->gameObject(), *top);
    score->transform().SetLocalPosition(kScoreText);
    score->SetCharacterSize(kScoreLine / score->fontSize());
  }
  if (pc.scoreProgress) {
    Reparent(pc.scoreProgress->gameObject(), *top);
    pc.scoreProgress->transform().SetLocalPosition(kStarBar);
  }
  AddTextLabel(*top, "movesCaption", Locale::GetString("play_moves"), kMovesCaption, 0.42f, kSoft);
  handler.remainCount = AddTextLabel(*top, "remainCount", "0", kMovesCount, 0.75f, kWhite);
  GameObject* addMove = AddButton(*top, root, "addMove", "btn_addmove", kAddMove, "OnClickAddMove");
  addMove->SetActive(false);
  handler.addMove = addMove;
  AddButton(*top, root, "pause", "btn_pause", kPause, "OnClickPause");
  GameObject* deco = Sprite(*top, "xmasDeco", "obj_xmasdeco", kXmasDeco, 0.6f)->gameObject();
  deco->SetActive(false);
  handler.xmasDeco = deco;
}

void BuildBottomBar(GameObject& root, PlaySceneHandler& handler, PuzzleCtrl& pc) {
  GameObject* bottom = Child(root, "bottom", {0, kDesignBottom, 0});
  handler.bottom = bottom;
  AddBarBackground(*bottom, kBottomBarHeight, true);
  // The play area laid these out on the design's band: they keep their places on the bar.
  Reparent(pc.shooterBoard.get(), *bottom);
  if (pc.fireComboProgress) Reparent(pc.fireComboProgress->gameObject(), *bottom);
  if (pc.beamComboProgress) Reparent(pc.beamComboProgress->gameObject(), *bottom);
  Reparent(pc.btnCancel.get(), *bottom);
  if (GameObject* bar = pc.itemForm.get()) {
    Reparent(bar, *bottom);
    bar->transform().SetLocalPosition({0, kBoosterY, 0});
    float x = -1.5f * kBoosterSpacing;
    for (const Booster& b : kBoosters) {
      handler.*b.field = AddBoosterButton(*bar, root, b, {x, 0, -0.5f});
      x += kBoosterSpacing;
    }
  }
  if (GameObject* cancel = pc.btnCancel.get()) {
    Sprite(*cancel, "icon", "btn_item_cancel", kCancelIcon);
    cancel->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 1.0f, 0.2f});
    Clicks(*cancel, root, "OnClickItemCancel");
  }
  GameObject* swap = Child(*bottom, "btnBallChange", kBallChange);
  swap->AddComponent<engine::BoxCollider>()->SetSize({1.4f, 1.2f, 0.2f});
  Clicks(*swap, root, "OnClickBallChange");
  handler.boxTutorialPosition = swap;
  handler.bubbleDropAnimator = AddFlash(*bottom, "bubbleDropAnimator", "fx_booster_fire", kBoosterFlash, 0.8f);
  handler.beamShotAnimator = AddFlash(*bottom, "beamShotAnimator", "fx_booster_beam", kBoosterFlash, 0.8f);
}

void BuildMiddle(GameObject& root, PlaySceneHandler& handler) {
  for (int side : {-1, 1}) {
    GameObject* wall = Child(root, side < 0 ? "leftLine" : "rightLine", {side * 5.5f, 0, 0});
    engine::SpriteRenderer* line = Sprite(*wall, "line", "play_wall", {0, 0, kWallZ});
    line->SetDrawMode(engine::SpriteDrawMode::Sliced);
    line->SetDimensions({6, kBarWidth * 48});
    (side < 0 ? handler.leftLine : handler.rightLine) = wall;
  }
  GameObject* signHome = Child(root, "moveLeftSign", kSignHome);
  engine::SpriteRenderer* sign = Sprite(*signHome, "moveLeftAnimator", "play_10moves", {15, 0, -20}, 2);
  AddTextLabel(*sign->gameObject(), "text", Locale::GetString("play_10moves"), {0, 0, -0.1f}, kSignLine / 2, kWhite);
  sign->gameObject()->SetActive(false);
  handler.moveLeftAnimator = sign;
  engine::Animator* ribbon = AddFlash(root, "clearAnimator", "play_clear_ribbon", kClearRibbon, 1.2f);
  AddTextLabel(*ribbon->gameObject(), "text", Locale::GetString("play_clear_sign"), {0, 0, -0.1f}, 0.9f, kGold);
  handler.clearAnimator = ribbon;
  GameObject* fireworks = Child(root, "firework", kFireworks);
  for (int i = 0; i < 5; ++i) {
    const float x = -4.0f + 2.0f * static_cast<float>(i);
    Sprite(*fireworks, ("spark" + std::to_string(i)).c_str(), "fx_firework", {x, (i % 2) * 1.2f, 0}, 0.6f + 0.1f * (i % 3));
  }
  fireworks->SetActive(false);
  handler.firework = fireworks;
}

engine::SpriteDrawing Drawing(const char* name, engine::SpriteShape shape, engine::Color fill, engine::Color accent,
                              engine::Vector2 size, float radius = 0, float outline = 0, const char* glyph = "") {
  engine::SpriteDrawing d = ShapeDrawing(name, shape, fill, accent, size, glyph);
  d.cornerRadius = radius;
  d.outline = outline;
  if (shape == engine::SpriteShape::RoundedRect || shape == engine::SpriteShape::Rect)
    d.borderLeft = d.borderRight = d.borderBottom = d.borderTop = radius + outline + 1;
  return d;
}

// A gold badge with two linked rings: the booster is free on this level.
engine::SpriteDrawing UnlimitedDrawing() {
  engine::SpriteDrawing d = Drawing("play_item_unlimit", engine::SpriteShape::RoundedRect, {0.95f, 0.70f, 0.15f, 1},
                                    kWhite, {40, 28}, 12, 2);
  for (float side : {-0.55f, 0.55f}) {
    engine::SpriteMark ring;
    ring.shape = engine::SpriteShape::Ring;
    ring.color = kWhite;
    ring.center = {side, 0};
    ring.halfSize = {0.55f, 0.55f};
    ring.thickness = 0.3f;
    d.marks.push_back(ring);
  }
  return d;
}

// A padlock on a dark disc: the booster opens on a later level.
engine::SpriteDrawing LockDrawing() {
  engine::SpriteDrawing d = Drawing("play_item_lock", engine::SpriteShape::Circle, {0.10f, 0.12f, 0.22f, 0.85f},
                                    kBarEdge, {44, 44}, 0, 2);
  engine::SpriteMark shackle;
  shackle.shape = engine::SpriteShape::Ring;
  shackle.color = kSoft;
  shackle.center = {0, 0.2f};
  shackle.halfSize = {0.32f, 0.38f};
  shackle.thickness = 0.2f;
  engine::SpriteMark body;
  body.shape = engine::SpriteShape::RoundedRect;
  body.color = kGold;
  body.center = {0, -0.22f};
  body.halfSize = {0.46f, 0.34f};
  d.marks = {shackle, body};
  return d;
}

void RegisterSprites() {
  using engine::SpriteCatalogue;
  using engine::SpriteShape;
  SpriteCatalogue::Register(Drawing("play_bar", SpriteShape::Rect, kBar, kBarEdge, {48, 48}, 0, 2));
  SpriteCatalogue::Register(Drawing("play_wall", SpriteShape::Rect, {0.45f, 0.55f, 0.85f, 0.55f}, kBarEdge, {6, 48}));
  SpriteCatalogue::Register(Drawing("btn_pause", SpriteShape::Circle, {0.30f, 0.40f, 0.70f, 1}, kWhite, {48, 48}, 0, 2, "II"));
  SpriteCatalogue::Register(Drawing("btn_addmove", SpriteShape::Circle, {0.25f, 0.70f, 0.30f, 1}, kWhite, {48, 48}, 0, 2, "+"));
  SpriteCatalogue::Register(Drawing("play_booster_slot", SpriteShape::RoundedRect, {0.20f, 0.25f, 0.42f, 1}, kBarEdge,
                                    {80, 64}, 14, 2));
  SpriteCatalogue::Register(Drawing("play_item_count", SpriteShape::Circle, {0.85f, 0.20f, 0.25f, 1}, kWhite,
                                    {30, 30}, 0, 2));
  SpriteCatalogue::Register(Drawing("play_item_plus", SpriteShape::Circle, {0.25f, 0.70f, 0.30f, 1}, kWhite,
                                    {30, 30}, 0, 2, "+"));
  SpriteCatalogue::Register(UnlimitedDrawing());
  SpriteCatalogue::Register(LockDrawing());
  SpriteCatalogue::Register(Drawing("btn_item_cancel", SpriteShape::Circle, {0.80f, 0.25f, 0.25f, 1}, kWhite,
                                    {48, 48}, 0, 2, "X"));
  SpriteCatalogue::Register(Drawing("play_10moves", SpriteShape::RoundedRect, {0.85f, 0.25f, 0.25f, 1}, kWhite,
                                    {150, 36}, 12, 2));
  SpriteCatalogue::Register(Drawing("play_clear_ribbon", SpriteShape::RoundedRect, {0.20f, 0.45f, 0.85f, 1}, kGold,
                                    {420, 96}, 24, 4));
  SpriteCatalogue::Register(Drawing("fx_booster_fire", SpriteShape::Star, {1.0f, 0.55f, 0.15f, 0.9f}, kWhite, {96, 96}));
  SpriteCatalogue::Register(Drawing("fx_booster_beam", SpriteShape::Star, {1.0f, 0.95f, 0.40f, 0.9f}, kWhite, {96, 96}));
  SpriteCatalogue::Register(Drawing("fx_firework", SpriteShape::Star, {1.0f, 0.85f, 0.35f, 1}, kWhite, {64, 64}));
  // The booster icons, unless the game has drawn them already.
  const struct {
    const char* name;
    engine::Color fill;
    const char* glyph;
  } icons[] = {{"icon_lightning", {0.35f, 0.65f, 1.0f, 1}, "Z"},
               {"icon_rainbow", {0.80f, 0.45f, 0.95f, 1}, "R"},
               {"icon_beam", {1.0f, 0.85f, 0.25f, 1}, "|"},
               {"booster_bomb", {1.0f, 0.50f, 0.10f, 1}, "B"}};
  for (const auto& icon : icons)
    if (!SpriteCatalogue::Has(icon.name))
      SpriteCatalogue::Register(Drawing(icon.name, SpriteShape::Circle, icon.fill, kWhite, {64, 64}, 0, 3, icon.glyph));
}

// The weekend quest's banner rests just past the view's right edge, under the top bar, and slides in
// by its open distance.
void AddQuestBanner(PlaySceneHandler& handler) {
  GameObject* bar = handler.top.get();
  if (!bar) return;
  GameObject* dock = GameObject::Create("questDock", bar);
  dock->transform().SetLocalPosition(kQuestDock);
  GameObject* banner = GameObject::Create("QuestNotification", dock);
  auto* notification = banner->AddComponent<QuestNotification>();
  GameObject* plate = GameObject::Create("plate", banner);
  auto* back = plate->AddComponent<engine::SpriteRenderer>("popup_counter");
  back->SetDrawMode(engine::SpriteDrawMode::Sliced);
  back->SetDimensions({220, 64});
  plate->transform().SetLocalPosition({0, 0, 0.05f});
  GameObject* icon = GameObject::Create("bbl_red", banner);
  icon->transform().SetLocalPosition({-1.3f, 0, 0});
  icon->transform().SetLocalScale({0.6f, 0.6f, 1});
  notification->image = icon->AddComponent<engine::SpriteRenderer>("bbl_red");
  notification->collectCount = AddTextLabel(*banner, "collectCount", "+0", {0.5f, 0, 0}, 0.5f, kGold);
}

}  // namespace

void RegisterPlaySceneTemplate() {
  RegisterSprites();
  engine::Resources::RegisterTemplate(PlaySceneHandler::kName, [](GameObject& root) {
    // The handler first: the controller finds its screen by the handler when it wakes.
    BuildPlayScreen(root, nullptr);
  });
}

// The screen's objects around `handler` (added first), or around a new PlaySceneHandler when none:
// the challenge twin of the screen shares the whole layout.
void BuildPlayScreen(GameObject& root, PlaySceneHandler* handler) {
  {
    const bool isPlayScene = !handler;
    if (!handler) handler = root.AddComponent<PlaySceneHandler>();
    engine::ToolkitCamera* cam = AddScreenCamera(root, kBackdrop);
    cam->transform().SetLocalPosition({0, 0, -kCameraDistance});
    GameObject::Create("curtain", &root)->AddComponent<engine::BoxCollider>();

    PuzzleCtrl* pc = PuzzlePlayArea::Build(root, cam);
    handler->puzzleCtrl = pc;
    handler->cam = cam;
    handler->boardHome = root.FindChild("boardHome");
    handler->touchArea = root.FindChild("playTouchArea");
    BuildTopBar(root, *handler, *pc);
    BuildBottomBar(root, *handler, *pc);
    BuildMiddle(root, *handler);
    AddPlayArea(root);
    if (isPlayScene) AddQuestBanner(*handler);
  }
}
