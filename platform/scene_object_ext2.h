#pragma once
// The common tweens of a scene object (spins, shakes, rotations, a pop, colour fades) and its
// showing and hiding. Every tween first completes what already runs on the same target, so calls
// may follow each other without fighting.

#include <functional>
#include <memory>
#include <string_view>
#include <variant>

#include "engine/game_object.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/ref.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "platform/object_ext.h"

namespace Hollyfen {

class SceneObjectExt2 {
 public:
  // What carries an object's colour: its sprite, its text, or its renderer's own copy of a material
  // with "_Color". Empty when the object has none.
  class ColoredObject {
   public:
    ColoredObject() = default;
    explicit ColoredObject(engine::SpriteRenderer* sprite) : renderer_(sprite), kind_(sprite) {}
    explicit ColoredObject(engine::TextMesh* text) : renderer_(text), kind_(text) {}
    ColoredObject(engine::Renderer* owner, std::shared_ptr<engine::Material> material)
        : renderer_(owner), material_(std::move(material)) {}

    explicit operator bool() const { return renderer_.alive(); }
    engine::Color color() const;
    void SetColor(engine::Color c) const;
    // The key its tweens are found by.
    const void* key() const;
    engine::Renderer* renderer() const { return renderer_.get(); }
    engine::Material* material() const { return material_.get(); }

   private:
    engine::Ref<engine::Renderer> renderer_;
    std::shared_ptr<engine::Material> material_;
    std::variant<std::monostate, engine::SpriteRenderer*, engine::TextMesh*> kind_;
  };

  static ColoredObject FindColoredObject(engine::GameObject* go);

  // count whole turns about local Z over dur seconds, clockwise or not. A negative dur lasts -dur
  // seconds and loops (int)dur times: -1 or below without end.
  static engine::Tween Round(engine::GameObject* go, int count, float dur, bool clockwise);
  // angle degrees about local X (Y) relative to the present rotation, the short way; linear.
  static engine::Tween RoundX(engine::GameObject* go, float angle, float dur, bool clockwise);
  static engine::Tween RoundY(engine::GameObject* go, float angle, float dur, bool clockwise);
  // Jumps to angle degrees about Z and springs back to the present rotation.
  static engine::Tween ShakeRot(engine::GameObject* go, float dur, float angle);
  // Springs the local position by offset and stays there.
  static engine::Tween Shake(engine::GameObject* go, float dur, engine::Vector2 offset);
  // Turns by the angle about Z (Y) relative to the present rotation, with the default ease.
  static engine::Tween Rotate(engine::GameObject* go, float eulerZ, float dur);
  static engine::Tween RotateY(engine::GameObject* go, float eulerY, float dur);
  // Grows to 1.2 times, turns once clockwise, shrinks back: a sequence with the object's name as id.
  static engine::Sequence PopRotate(engine::GameObject* go);

  // Alpha from 0 to targetAlpha; the object is shown when the tween starts.
  static engine::Tween FadeIn(engine::GameObject* go, float duration, float targetAlpha,
                              std::function<void()> onComplete = {});
  // Alpha to 0, then Deactivate(go, deActivate, onComplete).
  static engine::Tween FadeOut(engine::GameObject* go, float duration, bool deActivate,
                               std::function<void()> onComplete = {});

  // Enables the renderer and activates the object.
  static void Activate(engine::GameObject* data);
  // Deactivates the object, or only disables its renderer; then calls back.
  static void Deactivate(engine::GameObject* data, bool deactive, std::function<void()> callback = {});
  // pixelOffset screen pixels above the bottom of the main camera's view.
  static void PositionFromBottom(engine::GameObject* go, float pixelOffset);

  template <class T, class Target>
  static T GetPropValue(const Target& target, std::string_view name) {
    RegisterColorMembers();
    return ObjectExt::GetMemberValue<T>(target, name);
  }
  template <class T, class Target>
  static void SetPropValue(Target& target, std::string_view name, T val) {
    RegisterColorMembers();
    ObjectExt::SetMemberValue<T>(target, name, std::move(val));
  }

  // The member "color" of sprites, texts and materials, for named access.
  static void RegisterColorMembers();

 private:
  static engine::Tween MakeRound(engine::GameObject* go, int count, float dur, bool clockwise);
  static engine::Tween MakeTurn(engine::GameObject* go, engine::Vector3 euler, float dur);
};

}  // namespace Hollyfen
