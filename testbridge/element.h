#pragma once
// One screen element as the driver addresses it: a component of a scene object, or the object's
// transform (which here is part of the object, not a component of its own, and so is numbered with
// the object's instance id). An Element is a weak handle: once its object or component is destroyed
// it reads as gone, never as a dangling pointer. The static helpers answer what the driver asks of an
// element: its path, screen rectangle, attributes and names, and the members the type registry lets
// it read or call.

#include <optional>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math/rect.h"
#include "engine/ref.h"
#include "engine/transform.h"

namespace Tapwire {

class Element {
 public:
  static constexpr std::string_view kTransformName = "Transform";

  Element() = default;
  static Element Of(engine::Component* component);
  static Element TransformOf(engine::GameObject* object);
  // The object's component whose short type name is typeName ("Transform" names the transform);
  // none when it has no such component.
  static std::optional<Element> ComponentNamed(engine::GameObject& object, std::string_view typeName);

  // False once its object (or component) has been destroyed, and for an empty handle.
  bool alive() const;
  // Null when gone.
  engine::GameObject* gameObject() const { return object_.get(); }
  // Null for a transform, and when gone.
  engine::Component* component() const { return component_.get(); }
  bool isTransform() const { return !isComponent_; }
  // The object's instance id for a transform, else the component's; 0 when gone.
  int instanceId() const;

  friend bool operator==(const Element& a, const Element& b) {
    return a.isComponent_ == b.isComponent_ && a.object_.get() == b.object_.get() &&
           a.component_.get() == b.component_.get();
  }

  // "/" and the object's name, preceded by "/" and each ancestor's name; for any component but a
  // transform (of either kind) followed by ":" and the component's short type name, or by ":" alone
  // when that name equals the object's.
  static std::string ConstructXPath(const Element& element);
  // The element on the screen in pixels, origin at the top left, y downward: x and y are the left
  // and top edges. A canvas element covers its rectangle; anything else its renderer's box, or a
  // point at its position, as the camera that shows it sees them.
  static engine::Rect ConstructScreenRect(const Element& element);
  // A pixel coordinate or size cut to a whole number toward zero, as the driver reads them (0 for a
  // value that is no number, the int range at its ends).
  static int Truncate(float value);
  // Wholly on the screen and active in the hierarchy.
  static bool DetermineDisplayed(const Element& element);
  // A component's enable switch; true for a transform.
  static bool GetEnabled(const Element& element);
  // The object is the UI event system's selected object.
  static bool GetSelected(const Element& element);
  // The short and the full type name ("Button", "engine.UI.Button").
  static std::string GetName(const Element& element);
  static std::string GetClassName(const Element& element);
  // The registered property of that name (on the element's type or a registered base) as text, or,
  // when it cannot be read, the error's description: its kind, message and stack trace.
  static std::string ReflectProperty(const Element& element, std::string_view name);
  // The result of the registered method of that name called without arguments, as text; the error's
  // description when there is no such method, it fails, or it returns nothing.
  static std::string ReflectMethod0(const Element& element, std::string_view name);

 private:
  engine::Ref<engine::GameObject> object_;
  engine::Ref<engine::Component> component_;
  bool isComponent_ = false;
};

}  // namespace Tapwire
