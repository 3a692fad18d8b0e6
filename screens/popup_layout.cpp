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

constexpr engine::Color kDim{0, 0, 0, 0.6f};
constexpr float kDimScale = 250;  // of the 8-pixel "white": wider and taller than any screen
constexpr engine::Vector2 kCounterPixels{300, 64};
constexpr engine::Vector2 kClosePixels{72, 72};
constexpr float kPlaceSpacing = 100;  // world units between two places, many screens wide
constexpr float kIconLabelGap = 1.25f;  // from an icon button's centre down to its label
constexpr float kIconLabelLine = 0.45f;

engine::SpriteDrawing Drawing(std::string name, engine::SpriteShape shape, engine::Color fill, engine::Color accent,
                              engine::Vector2 size, float radius, float outline, std::string glyph = {}) {
  engine::SpriteDrawing d;
  d.name = std::move(name);
  d.shape = shape;
  d.fill = fill;
  d.accent = accent;
  d.size = size;
  d.cornerRadius = radius;
  d.outline = outline;
  d.glyph = std::move(glyph);
  if (shape == engine::SpriteShape::RoundedRect) d.borderLeft = d.borderRight = d.borderBottom = d.borderTop = radius + 4;
  return d;
}

}  // namespace

void RegisterSprites() {
  using engine::SpriteCatalogue;
  using engine::SpriteShape;
  // Opaque, so the screen under the dimmed backdrop does not show through.
  SpriteCatalogue::Register(Drawing("popup_panel", SpriteShape::RoundedRect, {0.16f, 0.20f, 0.32f, 1},
                                    {0.55f, 0.65f, 0.9f, 1}, {96, 96}, 18, 3));
  SpriteCatalogue::Register(Drawing("popup_row", SpriteShape::RoundedRect, {0.24f, 0.29f, 0.45f, 1},
                                    {0.55f, 0.65f, 0.9f, 1}, {96, 64}, 16, 2));
  SpriteCatalogue::Register(PillDrawing("popup_counter", {0.08f, 0.10f, 0.20f, 0.9f}, {0.55f, 0.65f, 0.9f, 1}, 120, 64, 2));
  SpriteCatalogue::Register(Drawing("popup_button_red", SpriteShape::RoundedRect, {0.85f, 0.25f, 0.25f, 1},
                                    {0.45f, 0.08f, 0.08f, 1}, {64, 64}, 20, 3));
  SpriteCatalogue::Register(Drawing("popup_button_grey", SpriteShape::RoundedRect, {0.45f, 0.47f, 0.52f, 1},
                                    {0.22f, 0.23f, 0.27f, 1}, {160, 64}, 20, 3));
  SpriteCatalogue::Register(
      Drawing("obj_xmasdeco", SpriteShape::Star, {0.85f, 0.15f, 0.15f, 1}, {0.2f, 0.7f, 0.3f, 1}, {72, 72}, 0, 4));
  SpriteCatalogue::Register(Drawing("img_specialoffer", SpriteShape::RoundedRect, {0.95f, 0.60f, 0.15f, 1},
                                    {1, 1, 1, 1}, {160, 160}, 20, 3, "%"));
  SpriteCatalogue::Register(Drawing("img_weekendsale", SpriteShape::RoundedRect, {0.30f, 0.55f, 0.95f, 1},
                                    {1, 1, 1, 1}, {160, 160}, 20, 3, "S"));
}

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

TextButtonHandler* AddButton(GameObject& parent, std::string name, const std::string& text, Vector3 at,
                             engine::Vector2 pixels, float lineHeight, GameObject* target, const std::string& method) {
  // Made in place, so it belongs to the popup from the start.
  GameObject* go = GameObject::Instantiate(std::string(Widget::kTemplateFolder) + Widget::WidgetName("TextButtonHandler"), &parent);
  TextButtonHandler* button = go ? go->GetComponent<TextButtonHandler>() : nullptr;
  if (!button) return nullptr;
  go->SetName(std::move(name));
  go->transform().SetLocalPosition(at);
  button->SetSize(pixels);
  button->SetText(text);
  if (engine::TextMesh* label = button->label.get()) label->SetCharacterSize(lineHeight / label->fontSize());
  button->SetOnClick(target, method);
  return button;
}

TextButtonHandler* AddPriceButton(GameObject& parent, std::string name, const std::string& entryId, Vector3 at,
                                  engine::Vector2 pixels, float lineHeight, GameObject* target, const std::string& method) {
  Hollyfen::ShopItem entry;
  for (Hollyfen::ShopItem& item : Hollyfen::CoinwardenCatalogue::ShopItems())
    if (item.id == entryId) entry = item;
  TextButtonHandler* button = AddButton(parent, std::move(name), entry.price, at, pixels, lineHeight, target, method);
  if (button && button->label) {
    auto* price = button->label->gameObject()->AddComponent<LocalPriceText>();
    price->itemID = entry.productId;
    price->priceText = button->label;
  }
  return button;
}

std::string CoinsText(int count) {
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
  root.transform().SetLocalPosition(PlaceOf(root.name()));
  engine::ToolkitCamera* cam = AddScreenCamera(root, {0, 0, 0, 0});
  cam->SetClearFlags(engine::CameraClearFlags::Depth);
  cam->transform().SetLocalPosition({0, 0, -kCameraDistance});
  GameObject::Create("curtain", &root)->AddComponent<engine::BoxCollider>();
  return cam;
}

engine::SpriteRenderer* AddIconButton(GameObject& parent, std::string name, const std::string& icon,
                                      const std::string& label, Vector3 at, GameObject& target, const std::string& method) {
  GameObject* go = AddSprite(parent, std::move(name), icon, at);
  auto* sprite = go->GetComponent<engine::SpriteRenderer>();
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

  GameObject* dim = AddSprite(root, "dim", "white", {0, 0, 10}, kDimScale);
  dim->GetComponent<engine::SpriteRenderer>()->SetColor(kDim);

  PopupParts parts;
  parts.content = GameObject::Create("content", &root);
  GameObject& content = *parts.content;
  const float panelHeight = panelPixels.y / engine::ToolkitCamera::kDefaultPixelsPerMeter;
  GameObject* panel = GameObject::Create("panel", &content);
  panel->transform().SetLocalPosition({0, top - panelHeight / 2, 1});
  auto* panelSprite = panel->AddComponent<engine::SpriteRenderer>("popup_panel");
  panelSprite->SetDrawMode(engine::SpriteDrawMode::Sliced);
  panelSprite->SetDimensions(panelPixels);

  const float halfWidth = panelPixels.x / engine::ToolkitCamera::kDefaultPixelsPerMeter / 2;
  parts.title = AddTextLabel(content, "title", title, {0, top - 1.1f, 0}, 0.95f, kGold);
  if (coinCounter) {
    GameObject* counter = GameObject::Create("counter", &content);
    counter->transform().SetLocalPosition({0, top - 2.6f, 0.5f});
    auto* plate = counter->AddComponent<engine::SpriteRenderer>("popup_counter");
    plate->SetDrawMode(engine::SpriteDrawMode::Sliced);
    plate->SetDimensions(kCounterPixels);
    parts.coinIcon = AddSprite(content, "coinIcon", "img_coin_s", {-2.2f, top - 2.6f, 0}, 1.1f);
    parts.coinCount = AddTextLabel(content, "coincount", "0", {0.5f, top - 2.6f, 0}, 0.7f, kWhite);
  }

  parts.close = AddButton(content, "btn_close", "X", {halfWidth - 0.45f, top - 0.45f, -1}, kClosePixels, 0.6f, &root,
                          "OnClickClose");
  if (parts.close && parts.close->background) parts.close->background->SetSprite("popup_button_red");
  parts.xmasDeco = AddSprite(content, "xmasDeco", "obj_xmasdeco", {-halfWidth + 0.45f, top - 0.45f, -1});

  // Up from below on opening, out through the top on closing; the backdrop shows while open.
  root.SetActive(false);
  auto* slide = root.AddComponent<PopupAnimation>();
  slide->cam = cam;
  slide->target = parts.content;
  slide->bg = dim;
  slide->showDirection = PopupAnimation::DIRECTION::UP;
  slide->closeDirection = PopupAnimation::DIRECTION::UP;
  return parts;
}

}  // namespace popup_layout
