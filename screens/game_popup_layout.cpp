/*
 * Draws the popups' sprites in code and assembles popups from them. RegisterSprites files the
 * drawings in the catalogue, and the builders refer to them by name only. The builders rest on one
 * another: BuildPanelPopup starts from BuildStage, and the close, icon, price and store buttons
 * all end in AddButton, which ties a button to a target object and a message name. Sizes are
 * mostly given in pixels and positions in local units, with `kDefaultPixelsPerMeter` converting
 * between them.
 */
#include "screens/game_popup_layout.h"

#include <string>
#include <vector>

#include "engine/render/sprite_catalogue.h"
#include "engine/render/sprite_drawing.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/toolkit_camera.h"
#include "platform/invariant_text.h"
#include "scene/locale.h"
#include "scene/screen_layout.h"
#include "screens/game_popup_handler.h"
#include "screens/popup_layout.h"

using engine::Color;
using engine::GameObject;
using engine::SpriteDrawing;
using engine::SpriteShape;
using engine::Vector2;
using engine::Vector3;

namespace GamePopupLayout {
namespace {

// Smaller z is nearer the viewer: the backdrop at 5 lies behind a panel at 1, and the slightly
// negative `kFront` lifts a label or icon off the surface it sits on.
constexpr float kBackdropZ = 5;
constexpr float kFront = -0.05f;  // what sits on a panel or a button
constexpr float kButtonLine = 0.7f;
constexpr Vector2 kCloseButtonPixels{76, 76};
constexpr Vector2 kStarPixels{104, 104};
constexpr float kStarPitch = 2.6f;
constexpr float kMiddleStarRaise = 0.4f;
constexpr Vector2 kIconPixels{48, 48};
constexpr float kIconGap = 0.25f;

constexpr std::string_view kCloseSprite = "img_popup_close";
constexpr std::string_view kPlusSprite = "img_popup_plus";
constexpr std::string_view kCoinSprite = "img_coin_s";  // the toolkit's small coin
constexpr std::string_view kXmasSprite = "img_popup_xmas";
constexpr std::string_view kMovesSprite = "img_popup_moves";

// The fixed 3 at the end is the outline width, in the place where Shape passes its own `outline`.
SpriteDrawing Rounded(std::string_view name, Color fill, Color edge, float w, float h, float radius) {
  return popup_layout::Drawing(std::string(name), SpriteShape::RoundedRect, fill, edge, {w, h}, radius, 3);
}

// One size serves for both sides, and the corner radius is 0. The glyph stays empty except for
// signs such as the "X" and the "+".
SpriteDrawing Shape(std::string_view name, SpriteShape shape, Color fill, Color edge, float size, float outline,
                    std::string glyph = {}) {
  return popup_layout::Drawing(std::string(name), shape, fill, edge, {size, size}, 0, outline, std::move(glyph));
}

}  // namespace

// A drawing is moved into the catalogue when it is added, so its shading and marks must be
// complete before that call.
void RegisterSprites() {
  auto add = [](SpriteDrawing d) { engine::SpriteCatalogue::Register(std::move(d)); };
  add(Rounded(kBlueButton, {0.22f, 0.52f, 0.92f, 1}, {0.08f, 0.22f, 0.52f, 1}, 160, 64, 20));
  add(Rounded(kGreyButton, {0.42f, 0.45f, 0.54f, 1}, {0.20f, 0.22f, 0.28f, 1}, 160, 64, 20));
  add(Rounded(kRibbonSprite, {0.96f, 0.50f, 0.16f, 1}, {1.0f, 0.86f, 0.40f, 1}, 160, 96, 18));
  add(Rounded(kBoxSprite, {0.08f, 0.10f, 0.18f, 1}, {0.45f, 0.52f, 0.78f, 1}, 96, 64, 26));
  add(Shape(kStarOn, SpriteShape::Star, {1.0f, 0.82f, 0.18f, 1}, {0.62f, 0.42f, 0.05f, 1}, 120, 5));
  add(Shape(kStarOff, SpriteShape::Star, {0.10f, 0.12f, 0.22f, 1}, {0.42f, 0.48f, 0.66f, 1}, 120, 4));
  SpriteDrawing moves = Shape(kMovesSprite, SpriteShape::Circle, {0.35f, 0.80f, 0.95f, 1}, {0.12f, 0.40f, 0.55f, 1}, 128, 0);
  // Shape has no parameter for shading, so it is set on the finished drawing.
  moves.shaded = true;
  add(std::move(moves));
  // A screen with a play sign.
  SpriteDrawing video = Rounded(kVideoIcon, {1, 1, 1, 1}, {0.10f, 0.22f, 0.52f, 1}, 48, 48, 8);
  engine::SpriteMark play;
  // Two corners share x = -0.7 and the third lies at x = 1, so the triangle points to the right.
  play.polygon = {{-0.7f, -0.9f}, {1, 0}, {-0.7f, 0.9f}};
  play.color = {0.10f, 0.22f, 0.52f, 1};
  play.center = {0.08f, 0};
  play.halfSize = {0.42f, 0.42f};
  video.marks.push_back(play);
  add(std::move(video));
  add(Shape(kCloseSprite, SpriteShape::Circle, {0.86f, 0.24f, 0.24f, 1}, {1, 1, 1, 1}, 76, 4, "X"));
  add(Shape(kPlusSprite, SpriteShape::Circle, {0.28f, 0.70f, 0.30f, 1}, {1, 1, 1, 1}, 52, 3, "+"));

  // A wreath: a green ring with red berries.
  SpriteDrawing wreath = Shape(kXmasSprite, SpriteShape::Ring, {0.16f, 0.58f, 0.26f, 1}, {0.08f, 0.32f, 0.12f, 1}, 96, 0);
  // One berry sits on the middle line and two are mirrored at 0.22 to either side. Their distances
  // from the centre are 0.82 and about 0.77, so they follow the curve of the ring.
  for (Vector2 at : {Vector2{0, -0.82f}, Vector2{-0.22f, -0.74f}, Vector2{0.22f, -0.74f}}) {
    engine::SpriteMark berry;
    berry.shape = SpriteShape::Circle;
    berry.color = {0.90f, 0.12f, 0.14f, 1};
    berry.center = at;
    berry.halfSize = {0.16f, 0.16f};
    wreath.marks.push_back(berry);
  }
  add(std::move(wreath));
}

// The backdrop and the content are separate children of the root and are handed to the slide
// separately. Callers should add their parts under the returned content, since that is the object
// the slide is given.
GameObject* BuildStage(GameObject& root, Vector3 place, PopupAnimation::DIRECTION show,
                       PopupAnimation::DIRECTION close, float dim) {
  engine::ToolkitCamera* cam = popup_layout::BuildStage(root, place, Color::black());
  GameObject* bg = popup_layout::AddBackdrop(root, "bg", kBackdropZ, dim);
  GameObject* content = GameObject::Create("content", &root);
  popup_layout::AddSlide(root, cam, content, bg, show, close);
  return content;
}

// Besides building, this fills `handler.xmasDeco`, which the handler's Awake later shows or hides.
// An empty `closeMethod` leaves out the close button, for popups that must be answered another
// way.
GameObject* BuildPanelPopup(GameObject& root, GamePopupHandler& handler, Vector3 place, Vector2 panelPixels, float panelY,
                            const std::string& closeMethod) {
  GameObject* content =
      BuildStage(root, place, PopupAnimation::DIRECTION::UP, PopupAnimation::DIRECTION::UP, popup_layout::kDim);
  AddPanel(*content, "panel", panelPixels, {0, panelY, 1});
  // Dividing by the pixels per meter gives the full width in local units, and the further 2 gives
  // the half. The panel is centred on x = 0, so its edges are at minus and plus this value.
  const float halfWidth = panelPixels.x / engine::ToolkitCamera::kDefaultPixelsPerMeter / 2;
  // The upper edge depends on `panelY` too, because the panel need not be centred vertically.
  const float top = panelY + panelPixels.y / engine::ToolkitCamera::kDefaultPixelsPerMeter / 2;
  // The decoration and the close button are measured inwards from the upper left and upper right
  // corners, so they keep their distance from the edges at any panel size.
  handler.xmasDeco = AddXmasDeco(*content, {-halfWidth + 0.83f, top - 0.5f, -0.1f});
  if (!closeMethod.empty()) AddCloseButton(*content, {halfWidth - 0.73f, top - 0.6f, -0.1f}, root, closeMethod);
  return content;
}

GameObject* AddPanel(GameObject& parent, std::string name, Vector2 pixels, Vector3 at, std::string_view sprite) {
  return popup_layout::AddSlicedSprite(parent, std::move(name), sprite, pixels, at);
}

// The given pixels override the size a sprite was registered with: the stars are drawn at 120 and
// shown at 104.
GameObject* AddImage(GameObject& parent, std::string name, std::string_view sprite, Vector2 pixels, Vector3 at) {
  GameObject* go = GameObject::Create(std::move(name), &parent);
  go->transform().SetLocalPosition(at);
  auto* renderer = go->AddComponent<engine::SpriteRenderer>(sprite);
  renderer->SetDimensions(pixels);
  return go;
}

// An empty key makes an empty label without asking the locale, which suits text that is filled in
// later.
engine::TextMesh* AddText(GameObject& parent, std::string name, std::string_view key, Vector3 at, float lineHeight,
                          Color colour) {
  return AddTextLabel(parent, std::move(name), key.empty() ? std::string() : Locale::GetString(key), at, lineHeight,
                      colour);
}

// An empty key gives a button without text, as the close and store buttons need. The result can be
// null, so callers check it before use.
TextButtonHandler* AddButton(GameObject& parent, std::string name, std::string_view key, Vector3 at, Vector2 pixels,
                             GameObject& target, const std::string& method, std::string_view sprite) {
  TextButtonHandler* button = popup_layout::AddButton(parent, std::move(name), key.empty() ? std::string() : Locale::GetString(key),
                                                      at, pixels, kButtonLine, &target, method);
  if (!button) return nullptr;
  // The background and the label are separate references and either may be empty, so each is
  // tested on its own.
  if (engine::SpriteRenderer* background = button->background.get()) background->SetSprite(sprite);
  if (engine::TextMesh* label = button->label.get()) label->SetColor(kWhite);
  return button;
}

// No text is needed, since the "X" is part of the sprite.
GameObject* AddCloseButton(GameObject& parent, Vector3 at, GameObject& target, const std::string& method) {
  TextButtonHandler* button = AddButton(parent, "btnClose", {}, at, kCloseButtonPixels, target, method, kCloseSprite);
  return button ? button->gameObject() : nullptr;
}

// `text` is shown as it stands and is not a locale key, so the button is made with an empty key
// and the text is set afterwards.
TextButtonHandler* AddIconButton(GameObject& parent, std::string name, const std::string& text, std::string_view icon,
                                 Vector3 at, Vector2 pixels, GameObject& target, const std::string& method,
                                 std::string_view sprite) {
  TextButtonHandler* button = AddButton(parent, std::move(name), {}, at, pixels, target, method, sprite);
  if (!button) return nullptr;
  button->SetText(text);
  // The icon and the text share the middle: the icon's width and a gap before the text.
  engine::TextMesh* label = button->label.get();
  // Measured after SetText, so this is the width of the final text; measured earlier, the pair
  // would be off centre.
  const float textWidth = label ? label->LocalSize().x : 0;
  const float iconWidth = kIconPixels.x / engine::ToolkitCamera::kDefaultPixelsPerMeter;
  // Icon, gap and text are centred as one block. With an icon 1 wide and a text 2.75 wide the
  // block is 4 wide and `left` is -2: the icon's centre falls at -1.5 and the text's at 0.625, so
  // the text ends at 2.
  const float left = -(iconWidth + kIconGap + textWidth) / 2;
  AddImage(*button->gameObject(), "icon", icon, kIconPixels, {left + iconWidth / 2, 0, kFront});
  if (label) label->transform().SetLocalPosition({left + iconWidth + kIconGap + textWidth / 2, 0, kFront});
  return button;
}

// Only shows the price; checking and spending the coins is left to whatever answers `method`.
TextButtonHandler* AddPriceButton(GameObject& parent, std::string name, int price, Vector3 at, Vector2 pixels,
                                  GameObject& target, const std::string& method) {
  return AddIconButton(parent, std::move(name), Hollyfen::InvariantText::N0(price), kCoinSprite, at, pixels, target,
                       method);
}

// The coin, the number and the store button are children of the bar, so `at` moves them together.
// The "0" is a placeholder, and the returned label is the one the caller writes the balance to.
engine::TextMesh* AddCoinBalance(GameObject& parent, Vector3 at, GameObject& target, const std::string& storeMethod) {
  GameObject* bar = AddPanel(parent, "coins", {260, 64}, at, kBoxSprite);
  AddImage(*bar, "coin", kCoinSprite, {52, 52}, {-2.05f, 0, kFront});
  engine::TextMesh* count = AddTextLabel(*bar, "coinCount", "0", {0.05f, 0, kFront}, 0.62f, kGold);
  AddButton(*bar, "btnStore", {}, {2.1f, 0, kFront}, {52, 52}, target, storeMethod, kPlusSprite);
  return count;
}

// Appends to `stars` without clearing it, so the vector must come in empty if index 0 is to be the
// left star.
void AddStars(GameObject& parent, Vector3 at, std::vector<engine::Ref<GameObject>>& stars) {
  for (int i = 0; i < 3; ++i) {
    // The middle star, i = 1, keeps `at.x` and is raised by 0.4; the other two stand 2.6 to the
    // left and right of it.
    const Vector3 place{at.x + static_cast<float>(i - 1) * kStarPitch, at.y + (i == 1 ? kMiddleStarRaise : 0), at.z};
    AddImage(parent, "starPlace" + std::to_string(i), kStarOff, kStarPixels, place);
    // The lit star lies just in front of its dark place, so hiding it uncovers the dark one. Only
    // the lit stars are handed to the caller.
    stars.emplace_back(AddImage(parent, "star" + std::to_string(i), kStarOn, kStarPixels, place + Vector3{0, 0, kFront}));
  }
}

GameObject* AddMovesBall(GameObject& parent, int moves, float pixels, Vector3 at) {
  GameObject* ball = AddImage(parent, "moves", kMovesSprite, {pixels, pixels}, at);
  // The text grows with the ball: a line height of 0.38 at 48 pixels becomes 0.76 at 96.
  AddTextLabel(*ball, "count", "+" + std::to_string(moves), {0, 0, kFront}, pixels / 48 * 0.38f, {0.06f, 0.24f, 0.36f, 1});
  return ball;
}

GameObject* AddXmasDeco(GameObject& parent, Vector3 at) {
  GameObject* deco = AddImage(parent, "xmasDeco", kXmasSprite, {96, 96}, at);
  // Hidden from the start, so it stays out of sight unless a handler that holds it switches it on.
  deco->SetActive(false);
  return deco;
}

}  // namespace GamePopupLayout
