/*
 * Builds the ground a popup stands on and two parts to put on it: a tappable icon button and the
 * holiday decoration. Build gives the root its place, camera and curtain; the add functions hang a
 * new child on whichever parent they get. The decoration's drawing is registered on first use.
 */
#include "screens/popup_stage.h"

#include "engine/input/ui_item.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_catalogue.h"
#include "scene/button_tween.h"
#include "services/consent_layout.h"

namespace PopupStage {
namespace {

constexpr float kLabelGap = 1.25f;  // from the icon's centre down to its label
constexpr float kLabelLine = 0.45f;
constexpr const char* kDecoSprite = "obj_xmasdeco";

// A red bauble with a gold star, unless another popup has drawn the garland already.
void RegisterDecoSprite() {
  // Later calls stop here once the name is registered. If popup_layout::RegisterSprites has
  // already run, its star drawing of the same name is the one shown.
  if (engine::SpriteCatalogue::Has(kDecoSprite)) return;
  engine::SpriteDrawing deco;
  deco.name = kDecoSprite;
  deco.shape = engine::SpriteShape::Circle;
  deco.fill = {0.85f, 0.15f, 0.15f, 1};
  deco.accent = {0.2f, 0.7f, 0.3f, 1};
  deco.outline = 3;
  deco.size = {72, 72};
  engine::SpriteMark star;
  star.shape = engine::SpriteShape::Star;
  star.color = {1, 0.85f, 0.3f, 1};
  star.halfSize = {0.6f, 0.6f};
  deco.marks.push_back(star);
  engine::SpriteCatalogue::Register(std::move(deco));
}

}  // namespace

engine::ToolkitCamera* Build(engine::GameObject& root, engine::Vector3 place) {
  root.transform().SetPosition(place);
  engine::GameObject* camGo = engine::GameObject::Create("cam", &root);
  // Content 40 units in front of the popup, at z = -40, still lies 10 units ahead of this camera.
  camGo->transform().SetLocalPosition({0, 0, -kCameraDistance});
  auto* cam = camGo->AddComponent<engine::ToolkitCamera>();
  cam->SetClearFlags(engine::CameraClearFlags::Depth);
  engine::GameObject::Create("curtain", &root)->AddComponent<engine::BoxCollider>();
  return cam;
}

engine::SpriteRenderer* AddIconButton(engine::GameObject& parent, std::string name, const std::string& icon,
                                      const std::string& labelKey, engine::Vector3 at, engine::GameObject& target,
                                      const std::string& method) {
  engine::GameObject* go = engine::GameObject::Create(std::move(name), &parent);
  go->transform().SetLocalPosition(at);
  auto* sprite = go->AddComponent<engine::SpriteRenderer>(icon);
  // Read from the renderer just added, so the touch area follows the icon's own size; the label
  // beneath adds nothing to it.
  const engine::Vector2 size = sprite->LocalSize();
  go->AddComponent<engine::BoxCollider>(engine::Vector3::zero(), engine::Vector3{size.x, size.y, 0.1f});
  auto* item = go->AddComponent<engine::UIItem>();
  item->sendMessageTarget = &target;
  item->SendMessageOnClickMethodName = method;
  go->AddComponent<ButtonTween>()->uiItem = item;
  if (!labelKey.empty())
    ConsentLayout::AddText(*go, "label", labelKey, {0, -kLabelGap, 0}, kLabelLine, ConsentLayout::kWhite);
  return sprite;
}

engine::GameObject* AddXmasDeco(engine::GameObject& parent, engine::Vector3 at) {
  // Must come before the renderer below, which asks for the drawing by name.
  RegisterDecoSprite();
  engine::GameObject* go = engine::GameObject::Create("xmasDeco", &parent);
  go->transform().SetLocalPosition(at);
  go->AddComponent<engine::SpriteRenderer>(kDecoSprite);
  return go;
}

}  // namespace PopupStage
