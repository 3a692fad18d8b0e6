/*
 * Assembles popups out of game objects: a stage with its own camera, a dimmed backdrop, a content
 * object carrying the panel and its widgets, and a slide that moves the content. BuildFrame runs
 * these steps in order and returns pointers to the parts a handler may update. RegisterSprites
 * supplies drawings that the builders ask for by name, among them the panel, counter and close
 * button. Positions are in world units and sliced sizes in pixels, related by
 * kDefaultPixelsPerMeter.
 */
#include "screens/popup_layout.h"

#include "engine/input/ui_item.h"
#include "engine/physics/box_collider.h"
#include "platform/coinwarden_catalogue.h"
#include "platform/invariant_text.h"
#include "scene/locale.h"
#include "screens/local_price_text.h"
#include "engine/render/sprite_catalogue.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/toolkit_camera.h"
#include "scene/button_tween.h"
#include "scene/popup_animation.h"
#include "scene/screen_layout.h"
#include "scene/widget.h"

using engine::GameObject;
using engine::Vector3;

namespace popup_layout {
namespace {

constexpr engine::Vector2 kBackdropPixels{2400, 2400};  // wider and taller than any window
constexpr engine::Vector2 kCounterPixels{300, 64};
constexpr engine::Vector2 kClosePixels{72, 72};
constexpr float kPlaceSpacing = 100;  // world units between two places, many screens wide
constexpr float kIconLabelGap = 1.25f;  // from an icon button's centre down to its label
constexpr float kIconLabelLine = 0.45f;

// Its camera and its curtain, the root already in its place.
engine::ToolkitCamera* AddCameraAndCurtain(GameObject& root, engine::Color camBackground, float cameraDistance) {
  engine::ToolkitCamera* cam = AddScreenCamera(root, camBackground);
  // Clearing depth alone keeps the picture of the screen already drawn, and lets the popup draw
  // over it whatever depth the screen left behind.
  cam->SetClearFlags(engine::CameraClearFlags::Depth);
  if (cameraDistance > 0) cam->transform().SetLocalPosition({0, 0, -cameraDistance});
  GameObject::Create("curtain", &root)->AddComponent<engine::BoxCollider>();
  return cam;
}

}  // namespace

engine::SpriteDrawing Drawing(std::string name, engine::SpriteShape shape, engine::Color fill, engine::Color accent,
                              engine::Vector2 size, float radius, float outline, std::string glyph) {
  engine::SpriteDrawing d = ShapeDrawing(name, shape, fill, accent, size, std::move(glyph));
  d.cornerRadius = radius;
  d.outline = outline;
  // Slicing keeps the borders unscaled and stretches the middle, so a border must take in the
  // whole rounded corner. The panel's radius of 18 gives borders of 22, which leaves 96 - 44 = 52
  // to stretch. Other shapes keep what ShapeDrawing gave them.
  if (shape == engine::SpriteShape::RoundedRect) d.borderLeft = d.borderRight = d.borderBottom = d.borderTop = radius + 4;
  return d;
}

void RegisterSprites() {
  using engine::SpriteCatalogue;
  using engine::SpriteShape;
  SpriteCatalogue::Register(Drawing(kPanelSprite, SpriteShape::RoundedRect, {0.16f, 0.20f, 0.32f, 1},
                                    {0.55f, 0.65f, 0.9f, 1}, {96, 96}, 18, 3));
  SpriteCatalogue::Register(Drawing("popup_row", SpriteShape::RoundedRect, {0.24f, 0.29f, 0.45f, 1},
                                    {0.55f, 0.65f, 0.9f, 1}, {96, 64}, 16, 2));
  SpriteCatalogue::Register(PillDrawing("popup_counter", {0.08f, 0.10f, 0.20f, 0.9f}, {0.55f, 0.65f, 0.9f, 1}, 120, 64, 2));
  SpriteCatalogue::Register(Drawing("popup_button_red", SpriteShape::RoundedRect, {0.85f, 0.25f, 0.25f, 1},
                                    {0.45f, 0.08f, 0.08f, 1}, {64, 64}, 20, 3));
  SpriteCatalogue::Register(Drawing("popup_button_grey", SpriteShape::RoundedRect, {0.45f, 0.47f, 0.52f, 1},
                                    {0.22f, 0.23f, 0.27f, 1}, {160, 64}, 20, 3));
  // popup_stage registers a drawing under this same name when none exists yet, so a change of name
  // here must be made there as well.
  SpriteCatalogue::Register(
      Drawing("obj_xmasdeco", SpriteShape::Star, {0.85f, 0.15f, 0.15f, 1}, {0.2f, 0.7f, 0.3f, 1}, {72, 72}, 0, 4));
  SpriteCatalogue::Register(Drawing("img_specialoffer", SpriteShape::RoundedRect, {0.95f, 0.60f, 0.15f, 1},
                                    {1, 1, 1, 1}, {160, 160}, 20, 3, "%"));
  SpriteCatalogue::Register(Drawing("img_weekendsale", SpriteShape::RoundedRect, {0.30f, 0.55f, 0.95f, 1},
                                    {1, 1, 1, 1}, {160, 160}, 20, 3, "S"));
}

// Places are handed out in order of first request: the first name gets x = 100, the second 200,
// and asking for the first again finds its old slot and gives 100. Two popups with the same name
// would share a place.
Vector3 PlaceOf(const std::string& memberName) {
  static std::vector<std::string> places;
  size_t slot = 0;
  while (slot < places.size() && places[slot] != memberName) ++slot;
  if (slot == places.size()) places.push_back(memberName);
  return {kPlaceSpacing * static_cast<float>(slot + 1), 0, 0};
}

GameObject* AddSprite(GameObject& parent, std::string name, const std::string& sprite, Vector3 at, float scale) {
  GameObject* go = GameObject::Create(std::move(name), &parent);
  go->transform().SetLocalPosition(at);
  go->transform().SetLocalScale(scale);
  go->AddComponent<engine::SpriteRenderer>(sprite);
  return go;
}

engine::SpriteRenderer* AddSliced(GameObject& go, std::string_view sprite, engine::Vector2 pixels) {
  auto* renderer = go.AddComponent<engine::SpriteRenderer>(sprite);
  renderer->SetDrawMode(engine::SpriteDrawMode::Sliced);
  renderer->SetDimensions(pixels);
  return renderer;
}

GameObject* AddSlicedSprite(GameObject& parent, std::string name, std::string_view sprite, engine::Vector2 pixels,
                            Vector3 at) {
  GameObject* go = GameObject::Create(std::move(name), &parent);
  go->transform().SetLocalPosition(at);
  AddSliced(*go, sprite, pixels);
  return go;
}

TextButtonHandler* AddButton(GameObject& parent, std::string name, const std::string& text, Vector3 at,
                             engine::Vector2 pixels, float lineHeight, GameObject* target, const std::string& method) {
  // Made in place, so it belongs to the popup from the start.
  GameObject* go = GameObject::Instantiate(std::string(Widget::kTemplateFolder) + Widget::WidgetName("TextButtonHandler"), &parent);
  // Null when the template gives no object or one without a TextButtonHandler; callers must check
  // the result, as AddPriceButton and BuildFrame do.
  TextButtonHandler* button = go ? go->GetComponent<TextButtonHandler>() : nullptr;
  if (!button) return nullptr;
  go->SetName(std::move(name));
  go->transform().SetLocalPosition(at);
  button->SetSize(pixels);
  button->SetText(text);
  // The label's height is its character size times its font size, hence the division: a lineHeight
  // of 0.6 at a font size of 30 gives 0.02. Zero or less leaves the widget's size.
  if (engine::TextMesh* label = button->label.get(); label && lineHeight > 0)
    label->SetCharacterSize(lineHeight / label->fontSize());
  button->SetOnClick(target, method);
  return button;
}

TextButtonHandler* AddPriceButton(GameObject& parent, std::string name, const std::string& entryId, Vector3 at,
                                  engine::Vector2 pixels, float lineHeight, GameObject* target, const std::string& method) {
  // An id that matches nothing leaves this default entry in use, and the button is still made from
  // it. The loop runs on after a match, so the last of several equal ids would win.
  Hollyfen::ShopItem entry;
  for (Hollyfen::ShopItem& item : Hollyfen::CoinwardenCatalogue::ShopItems())
    if (item.id == entryId) entry = item;
  TextButtonHandler* button = AddButton(parent, std::move(name), entry.price, at, pixels, lineHeight, target, method);
  if (button && button->label) {
    // The component is given the store's productId, not the catalogue id used for the search
    // above.
    auto* price = button->label->gameObject()->AddComponent<LocalPriceText>();
    price->itemID = entry.productId;
    price->priceText = button->label;
  }
  return button;
}

std::string CoinsText(int count) {
  // The translation decides where the number goes: "{0} Coins" with 1000 becomes "1,000 Coins".
  // Just the first "{0}" is replaced, and a text without one is returned with no number in it.
  std::string text = Locale::GetString("store_coins");
  const size_t at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, Hollyfen::InvariantText::N0(count));
  return text;
}

std::vector<engine::Ref<GameObject>> AddFlightCoins(GameObject& parent, Vector3 at) {
  std::vector<engine::Ref<GameObject>> coins;
  for (int i = 0; i < 5; ++i) {
    GameObject* coin = AddSprite(parent, "coin" + std::to_string(i), "img_coin_s", at);
    coin->SetActive(false);
    coins.emplace_back(coin);
  }
  return coins;
}

engine::ToolkitCamera* BuildStage(GameObject& root) {
  // The place depends on the root's name, so the root must be named before this call. The position
  // is local, unlike the world position set by the other BuildStage, so the parent's own transform
  // still applies to it.
  root.transform().SetLocalPosition(PlaceOf(root.name()));
  return AddCameraAndCurtain(root, {0, 0, 0, 0}, kCameraDistance);
}

engine::ToolkitCamera* BuildStage(GameObject& root, Vector3 place, engine::Color camBackground, float cameraDistance) {
  root.transform().SetPosition(place);
  return AddCameraAndCurtain(root, camBackground, cameraDistance);
}

GameObject* AddBackdrop(GameObject& root, std::string name, float z, float dim, bool catchTouches) {
  GameObject* backdrop = AddSlicedSprite(root, std::move(name), "white", kBackdropPixels, {0, 0, z});
  backdrop->GetComponent<engine::SpriteRenderer>()->SetColor(engine::Color::black().WithAlpha(dim));
  if (catchTouches) {
    // The collider is measured in world units while the sprite is given in pixels; dividing by the
    // same scale makes the touch area match the drawn one.
    const float ppm = engine::ToolkitCamera::kDefaultPixelsPerMeter;
    backdrop->AddComponent<engine::BoxCollider>(Vector3::zero(),
                                                Vector3{kBackdropPixels.x / ppm, kBackdropPixels.y / ppm, 0.1f});
  }
  return backdrop;
}

// The slide moves its target, so the backdrop must not be a child of the content: it would travel
// along and uncover the screen behind.
PopupAnimation* AddSlide(GameObject& root, engine::ToolkitCamera* cam, GameObject* content, GameObject* backdrop,
                         PopupAnimation::DIRECTION show, PopupAnimation::DIRECTION close) {
  auto* slide = root.AddComponent<PopupAnimation>();
  slide->cam = cam;
  slide->target = content;
  slide->bg = backdrop;
  slide->showDirection = show;
  slide->closeDirection = close;
  return slide;
}

engine::SpriteRenderer* AddIconButton(GameObject& parent, std::string name, const std::string& icon,
                                      const std::string& label, Vector3 at, GameObject& target, const std::string& method) {
  GameObject* go = AddSprite(parent, std::move(name), icon, at);
  auto* sprite = go->GetComponent<engine::SpriteRenderer>();
  // The collider takes its size from the sprite, so the renderer has to exist first. The label
  // beneath adds nothing to the touch area.
  const engine::Vector2 size = sprite->LocalSize();
  go->AddComponent<engine::BoxCollider>(Vector3::zero(), Vector3{size.x, size.y, 0.1f});
  auto* item = go->AddComponent<engine::UIItem>();
  item->sendMessageTarget = &target;
  item->SendMessageOnClickMethodName = method;
  go->AddComponent<ButtonTween>()->uiItem = item;
  if (!label.empty()) AddTextLabel(*go, "label", label, {0, -kIconLabelGap, 0}, kIconLabelLine, kWhite);
  return sprite;
}

PopupParts BuildFrame(GameObject& root, const std::string& title, engine::Vector2 panelPixels, float top,
                      bool coinCounter) {
  engine::ToolkitCamera* cam = BuildStage(root);

  GameObject* dim = AddBackdrop(root, "dim", 10);

  PopupParts parts;
  parts.content = GameObject::Create("content", &root);
  GameObject& content = *parts.content;
  const float panelHeight = panelPixels.y / engine::ToolkitCamera::kDefaultPixelsPerMeter;
  // The position is the panel's centre, so half the height is taken off to put its upper edge at
  // top: a panel 20 units tall with top 9 is centred at y = -1. Its z of 1 keeps it behind the
  // texts at 0 and the buttons at -1.
  AddSlicedSprite(content, "panel", kPanelSprite, panelPixels, {0, top - panelHeight / 2, 1});

  const float halfWidth = panelPixels.x / engine::ToolkitCamera::kDefaultPixelsPerMeter / 2;
  parts.title = AddTextLabel(content, "title", title, {0, top - 1.1f, 0}, 0.95f, kGold);
  // Without the counter, coinIcon and coinCount stay null in the result, so a handler must check
  // them before use.
  if (coinCounter) {
    AddSlicedSprite(content, "counter", "popup_counter", kCounterPixels, {0, top - 2.6f, 0.5f});
    parts.coinIcon = AddSprite(content, "coinIcon", "img_coin_s", {-2.2f, top - 2.6f, 0}, 1.1f);
    parts.coinCount = AddTextLabel(content, "coincount", "0", {0.5f, top - 2.6f, 0}, 0.7f, kWhite);
  }

  // The button's centre lies 0.45 in from the panel's right and top edges: with halfWidth 8 and
  // top 9 that is (7.55, 8.55). The decoration below mirrors it at x = -7.55.
  parts.close = AddButton(content, "btn_close", "X", {halfWidth - 0.45f, top - 0.45f, -1}, kClosePixels, 0.6f, &root,
                          "OnClickClose");
  if (parts.close && parts.close->background) parts.close->background->SetSprite("popup_button_red");
  parts.xmasDeco = AddSprite(content, "xmasDeco", "obj_xmasdeco", {-halfWidth + 0.45f, top - 0.45f, -1});

  // Up from below on opening, out through the top on closing; the backdrop shows while open.
  root.SetActive(false);
  // The root is already inactive here, so the slide's fields are filled in while the popup is
  // hidden.
  AddSlide(root, cam, parts.content, dim);
  return parts;
}

}  // namespace popup_layout
