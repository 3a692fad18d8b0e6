#pragma once
// The handler of "widgets/TextButton": a sliced button sprite with a label, a collider and a UI item
// that springs back on release (ButtonTween). Screens make theirs with
// Widget::Create<TextButtonHandler>(), name it (the bounce's tween id is the object's name, so two
// buttons of one name bounce together) and bind its click to a method of their handler by name.

#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/input/ui_item.h"
#include "engine/math/vector2.h"
#include "engine/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "scene/button_tween.h"
#include "scene/handler_roles.h"

class TextButtonHandler : public engine::Component, public IWidget {
 public:
  engine::Ref<engine::SpriteRenderer> background;
  engine::Ref<engine::TextMesh> label;
  engine::Ref<engine::UIItem> item;
  engine::Ref<ButtonTween> tween;

  void SetText(const std::string& text);
  // Size in the sprite's native pixels; the collider follows.
  void SetSize(engine::Vector2 pixels);
  // A tap sends `method` to `target` (with the UI item as parameter).
  void SetOnClick(engine::GameObject* target, const std::string& method);
};
