#pragma once
// Single-coordinate edits of a transform's local placement, and a typed child lookup by path.

#include <string_view>

#include "engine/game_object.h"
#include "engine/transform.h"

namespace Hollyfen {

class TransformExt {
 public:
  static void SetLocalPositionXY(engine::Transform& tr, float x, float y);
  static void SetLocalPositionX(engine::Transform& tr, float value);
  static void SetLocalPositionY(engine::Transform& tr, float value);
  static void SetLocalPositionZ(engine::Transform& tr, float value);
  static void AddLocalPositionX(engine::Transform& tr, float value);
  static void AddLocalPositionY(engine::Transform& tr, float value);
  static void AddLocalPositionZ(engine::Transform& tr, float value);
  static void SetLocalScaleXY(engine::Transform& tr, float x, float y);

  // The T component of the child at path ("a/b") under parent; null without such a child.
  template <class T>
  static T* GetChildComponentNamed(const engine::Transform* parent, std::string_view path) {
    if (!parent || !parent->gameObject()) return nullptr;
    engine::GameObject* child = parent->gameObject()->FindChild(path);
    return child ? child->GetComponent<T>() : nullptr;
  }
};

}  // namespace Hollyfen
