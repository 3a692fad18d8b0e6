/*
 * Assembles a consent popup from sprites, colliders, labels and buttons. BuildStage prepares the
 * root with its camera and backdrop; the Add functions each hang something new under the parent
 * they are given. What AddPanel and AddBlocker return can itself be the parent of further pieces,
 * and both draw their surface through AddSheet. Positions are local to the parent, while sizes are
 * given in pixels.
 */
#include "services/consent_layout.h"

#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/toolkit_camera.h"
#include "scene/locale.h"
#include "scene/screen_layout.h"
#include "scene/text_button_handler.h"
#include "scene/widget.h"

namespace ConsentLayout {
namespace {

// Over every screen, popup and overlay camera.
constexpr float kCameraDepth = 1000;
// Wide and high enough for either orientation of any window.
constexpr engine::Vector2 kBackdropPixels{2400, 2400};
// Larger z lies farther from the camera, so whatever the popup places below 5 stands in front of
// the backdrop and its collider.
constexpr float kBackdropZ = 5;

// Sliced drawing stretches the middle of the sprite but not its borders, so one image serves
// panels of different sizes.
engine::SpriteRenderer* AddSheet(engine::GameObject& go, const char* sprite, engine::Vector2 pixels) {
  auto* renderer = go.AddComponent<engine::SpriteRenderer>(sprite);
  renderer->SetDrawMode(engine::SpriteDrawMode::Sliced);
  renderer->SetDimensions(pixels);
  return renderer;
}

}  // namespace

void BuildStage(engine::GameObject& root, engine::Vector3 place) {
  root.transform().SetPosition(place);
  engine::ToolkitCamera* cam = AddScreenCamera(root, engine::Color::black());
  // Only depth is cleared, so the picture drawn by the earlier cameras stays and shows faintly
  // through the 85% black backdrop.
  cam->SetClearFlags(engine::CameraClearFlags::Depth);
  cam->SetDepth(kCameraDepth);
  AddBlocker(root, "Backdrop", kBackdropPixels, {0, 0, kBackdropZ}, 0.85f);
}

engine::GameObject* AddPanel(engine::GameObject& parent, std::string name, engine::Vector2 pixels, engine::Vector3 at) {
  engine::GameObject* go = engine::GameObject::Create(std::move(name), &parent);
  go->transform().SetLocalPosition(at);
  AddSheet(*go, "panel", pixels);
  // The panel sprite lets a little through; a second one behind it keeps what lies behind from showing.
  engine::GameObject* backing = engine::GameObject::Create("Backing", go);
  backing->transform().SetLocalPosition({0, 0, 0.05f});
  AddSheet(*backing, "panel", pixels);
  return go;
}

engine::GameObject* AddBlocker(engine::GameObject& parent, std::string name, engine::Vector2 pixels, engine::Vector3 at,
                               float alpha) {
  engine::GameObject* go = engine::GameObject::Create(std::move(name), &parent);
  go->transform().SetLocalPosition(at);
  engine::SpriteRenderer* sheet = AddSheet(*go, "white", pixels);
  sheet->SetColor(engine::Color::black().WithAlpha(alpha));
  // The collider works in local units, not pixels, so its size is read back from the sheet and the
  // two cover the same area: 2400 pixels at 48 to the unit make 50 units.
  const engine::Vector2 size = sheet->LocalSize();
  go->AddComponent<engine::BoxCollider>(engine::Vector3::zero(), engine::Vector3{size.x, size.y, 0.1f});
  return go;
}

engine::TextMesh* AddText(engine::GameObject& parent, std::string name, const std::string& key, engine::Vector3 at,
                          float lineHeight, engine::Color colour) {
  return AddTextLabel(parent, std::move(name), Locale::GetString(key), at, lineHeight, colour);
}

engine::GameObject* AddButton(engine::GameObject& parent, std::string name, const std::string& key, engine::Vector3 at,
                              engine::Vector2 pixels, engine::GameObject& target, const std::string& method) {
  TextButtonHandler* button = Widget::Create<TextButtonHandler>();
  // Nothing has been attached to the parent yet, so a failed creation leaves the popup without
  // this button and the caller gets null.
  if (!button) return nullptr;
  engine::GameObject* go = button->gameObject();
  go->SetName(std::move(name));
  go->SetParent(&parent, false);
  go->transform().SetLocalPosition(at);
  button->SetSize(pixels);
  button->SetText(Locale::GetString(key));
  button->SetOnClick(&target, method);
  return go;
}

}  // namespace ConsentLayout
