#include "screens/dialog_layout.h"

#include "engine/math/color.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_catalogue.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/toolkit_camera.h"
#include "scene/locale.h"
#include "scene/popup_animation.h"
#include "scene/screen_layout.h"
#include "scene/text_button_handler.h"
#include "scene/widget.h"
#include "screens/map_sprites.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace dialog_layout {
namespace {

constexpr engine::Color kGold{1.0f, 0.85f, 0.35f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr const char* kCloseSprite = "dialog_close";
constexpr const char* kPanelSprite = "dialog_panel";
// The dialogs' places: far below the screens, one column apart.
constexpr Vector3 kFirstPlace{0, -2000, 0};
constexpr float kPlaceStep = 100;
constexpr Vector2 kPanelPixels{560, 460};
constexpr Vector2 kBackdropPixels{2400, 2400};
constexpr Vector2 kButtonPixels{220, 84};
constexpr float kButtonSpacing = 5;
constexpr float kTitleY = 3.45f;
constexpr float kMessageY = 0.7f;
constexpr float kButtonY = -2.9f;
constexpr float kFront = -0.2f;  // buttons nearer than the panel, so they take the touch

engine::SpriteRenderer* Sheet(GameObject& go, const char* sprite, Vector2 pixels) {
  auto* renderer = go.AddComponent<engine::SpriteRenderer>(sprite);
  renderer->SetDrawMode(engine::SpriteDrawMode::Sliced);
  renderer->SetDimensions(pixels);
  return renderer;
}

GameObject* Child(GameObject& parent, std::string name, Vector3 at) {
  GameObject* go = GameObject::Create(std::move(name), &parent);
  go->transform().SetLocalPosition(at);
  return go;
}

TextButtonHandler* AddButton(GameObject& parent, GameObject& root, const std::string& name, const std::string& text,
                             Vector3 at, Vector2 pixels, const std::string& method) {
  TextButtonHandler* button = Widget::Create<TextButtonHandler>();
  if (!button) return nullptr;
  GameObject* go = button->gameObject();
  go->SetName(name);
  go->SetParent(&parent, false);
  go->transform().SetLocalPosition(at);
  button->SetSize(pixels);
  button->SetText(text);
  button->SetOnClick(&root, method);
  return button;
}

}  // namespace

Parts Build(GameObject& root, const Look& look) {
  root.transform().SetPosition(kFirstPlace + Vector3{kPlaceStep * static_cast<float>(look.place), 0, 0});
  engine::ToolkitCamera* cam = AddScreenCamera(root, engine::Color::black());
  cam->SetClearFlags(engine::CameraClearFlags::Depth);
  GameObject::Create("curtain", &root)->AddComponent<engine::BoxCollider>();

  GameObject* backdrop = Child(root, "bg", {0, 0, 5});
  Sheet(*backdrop, "white", kBackdropPixels)->SetColor(engine::Color::black().WithAlpha(0.6f));
  backdrop->AddComponent<engine::BoxCollider>(Vector3::zero(), Vector3{kBackdropPixels.x / 48, kBackdropPixels.y / 48, 0.1f});

  Parts parts;
  parts.content = Child(root, "content", Vector3::zero());
  Sheet(*Child(*parts.content, "panel", {0, 0, 1}), kPanelSprite, kPanelPixels);
  parts.title = AddTextLabel(*parts.content, "title", Locale::GetString(look.titleKey), {0, kTitleY, 0}, 0.8f, kGold);
  parts.message = AddTextLabel(*parts.content, "message", Locale::GetString(look.messageKey), {0, kMessageY, 0}, 0.55f, kWhite);

  const float count = static_cast<float>(look.buttons.size());
  for (size_t i = 0; i < look.buttons.size(); ++i) {
    const Button& b = look.buttons[i];
    const float x = (static_cast<float>(i) - (count - 1) / 2) * kButtonSpacing;
    AddButton(*parts.content, root, b.name, Locale::GetString(b.textKey), {x, kButtonY, kFront}, kButtonPixels, b.method);
  }
  if (look.closeButton) {
    TextButtonHandler* close = AddButton(*parts.content, root, "btn_close", "", {5.3f, 4.3f, kFront}, {64, 64}, "OnClickClose");
    if (close && close->background) {
      close->background->SetDrawMode(engine::SpriteDrawMode::Simple);
      close->background->SetSprite(kCloseSprite);
    }
  }

  parts.xmasDeco = Child(*parts.content, "xmasDeco", {0, kPanelPixels.y / 96 + 0.1f, kFront});
  for (int i = 0; i < 7; ++i)
    Child(*parts.xmasDeco, "flake" + std::to_string(i), {-4.8f + 1.6f * static_cast<float>(i), i % 2 ? 0.25f : -0.1f, 0})
        ->AddComponent<engine::SpriteRenderer>(map_sprites::kSnowflake);
  parts.xmasDeco->SetActive(false);

  auto* animation = root.AddComponent<PopupAnimation>();
  animation->cam = cam;
  animation->target = parts.content;
  animation->showDirection = PopupAnimation::DIRECTION::UP;
  animation->closeDirection = PopupAnimation::DIRECTION::UP;
  return parts;
}

void RegisterSprites() {
  // Opaque, so nothing of the game shows through the text.
  engine::SpriteDrawing panel;
  panel.name = kPanelSprite;
  panel.shape = engine::SpriteShape::RoundedRect;
  panel.fill = {0.16f, 0.20f, 0.32f, 1};
  panel.accent = {0.55f, 0.65f, 0.90f, 1};
  panel.size = {96, 96};
  panel.cornerRadius = 18;
  panel.outline = 3;
  panel.borderLeft = panel.borderRight = panel.borderBottom = panel.borderTop = 22;
  engine::SpriteCatalogue::Register(std::move(panel));

  engine::SpriteDrawing d;
  d.name = kCloseSprite;
  d.shape = engine::SpriteShape::Circle;
  d.fill = {0.85f, 0.22f, 0.25f, 1};
  d.accent = {0.35f, 0.05f, 0.08f, 1};
  d.outline = 3;
  d.size = {64, 64};
  for (float angle : {45.0f, -45.0f}) {
    engine::SpriteMark bar;
    bar.shape = engine::SpriteShape::Rect;
    bar.color = kWhite;
    bar.halfSize = {0.55f, 0.12f};
    bar.rotation = angle;
    d.marks.push_back(bar);
  }
  engine::SpriteCatalogue::Register(std::move(d));
}

}  // namespace dialog_layout
