/*
 * Turns a component or an object's transform into what a driver reads: a path, a screen rectangle,
 * flags, type names and member values as text. The path, rectangle and reflection queries test
 * alive() before touching the object; the others work from weak references that read as null once
 * the target is gone. DetermineDisplayed rests on ConstructScreenRect, which sends canvas elements
 * through the canvas layout and the rest through the camera picked by CameraShowing. Reflection
 * finds the registry entry with TypeOf, the matching pointer with InstanceFor, and reports
 * failures as text built by Describe.
 */
#include "testbridge/element.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <limits>
#include <typeinfo>

#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/type_registry.h"
#include "engine/ui/canvas_layout.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_element.h"

namespace Tapwire {

using engine::TypeRegistry;

namespace {

// Layout arithmetic through canvas scale factors leaves a panel that exactly fills the screen a few
// millionths of a pixel over its edge; that still counts as on the screen.
constexpr float kEdgeTolerance = 0.01f;

// Shifting the mask right by the layer number puts that layer's bit at position 0, so layer 5
// passes with mask 0x20. A camera with a target texture is left out because its pixels are the
// texture's, not the screen's.
bool Sees(const engine::Camera& camera, const engine::GameObject& object) {
  return camera.isActiveAndEnabled() && !camera.targetTexture() && ((camera.cullingMask() >> object.layer()) & 1u);
}

// The camera that shows the object: the nearest one in the screen, popup or other subtree it belongs
// to, else the deepest camera drawing its layer, else the main camera; none means world is screen.
engine::Camera* CameraShowing(const engine::GameObject& object) {
  // Starts at the object itself and widens by one ancestor per turn, so the smallest enclosing
  // subtree with a suitable camera wins. Inside one subtree the search order decides, not the
  // camera depth.
  for (const engine::GameObject* at = &object; at; at = at->parent())
    for (engine::Camera* camera : at->GetComponentsInChildren<engine::Camera>())
      if (Sees(*camera, object)) return camera;
  engine::Camera* deepest = nullptr;
  // The strict comparison keeps the first of equals: depths 0, 2, 2 give the second camera.
  for (engine::Camera* camera : engine::Camera::allCameras())
    if (Sees(*camera, object) && (!deepest || camera->depth() > deepest->depth())) deepest = camera;
  return deepest ? deepest : engine::Camera::main();
}

// The kind and message come before the first line break and the trace after it, so a reader can
// match on the start of the text alone.
std::string Describe(std::string_view kind, const std::string& message) {
  return std::string(kind) + ": " + message + "\n" + engine::Log::StackTrace(1);
}

// typeid on a reference gives the thrown object's own type, so a std::runtime_error caught as
// std::exception is still named "std.runtime_error".
std::string DescribeFailure(const std::exception& e) {
  return Describe(TypeRegistry::DottedName(typeid(e)), e.what());
}

// A component whose class is not registered falls back to its nearest registered base and offers
// that base's members. Null when the component is gone or nothing suitable is registered.
const TypeRegistry::TypeInfo* TypeOf(const Element& element) {
  if (element.isTransform()) return TypeRegistry::Find<engine::Transform>();
  return element.component() ? TypeRegistry::NearestTypeOf(*element.component()) : nullptr;
}

// The instance as the type that declares a member.
void* InstanceFor(const Element& element, const TypeRegistry::TypeInfo& owner) {
  // The owner can be a base of the element's class, whose part may sit at another address, so the
  // pointer must go through Cast before it becomes void*. The transform branch dereferences the
  // object, so callers check alive() first.
  if (element.isTransform()) return &element.gameObject()->transform();
  return owner.Cast(element.component());
}

std::string Unreachable(const Element& element, std::string_view what, std::string_view name) {
  return Describe("Tapwire.MissingMember", Element::GetClassName(element) + " has no " + std::string(what) + " '" +
                                               std::string(name) +
                                               "' (only what the type registry lists can be reached)");
}

}  // namespace

// A null component yields the empty handle, which answers true to isTransform() but false to
// alive().
Element Element::Of(engine::Component* component) {
  Element e;
  if (!component) return e;
  e.object_ = component->gameObject();
  e.component_ = component;
  e.isComponent_ = true;
  return e;
}

Element Element::TransformOf(engine::GameObject* object) {
  Element e;
  e.object_ = object;
  return e;
}

std::optional<Element> Element::ComponentNamed(engine::GameObject& object, std::string_view typeName) {
  // The transform is not in the component list, so its name has to be handled before the search.
  if (typeName == kTransformName) return TransformOf(&object);
  // Matches the exact runtime type, not a base's name; with two components of one type the first
  // listed is returned.
  for (engine::Component* c : object.GetComponents<engine::Component>())
    if (TypeRegistry::ShortNameOf(typeid(*c)) == typeName) return Of(c);
  return std::nullopt;
}

// The flag decides, not a null component_: a destroyed component also reads as null, and its
// handle would otherwise pass for the transform of an object that still lives.
bool Element::alive() const { return isComponent_ ? component_.alive() : object_.alive(); }

int Element::instanceId() const {
  if (!alive()) return 0;
  return isComponent_ ? component_->GetInstanceID() : object_->GetInstanceID();
}

std::string Element::ConstructXPath(const Element& element) {
  const engine::GameObject* object = element.gameObject();
  if (!object || !element.alive()) return std::string();
  std::string path = "/" + object->name();
  // Ancestors are put in front one at a time: "/OK", then "/Group/OK", then "/Canvas/Group/OK".
  for (const engine::GameObject* up = object->parent(); up; up = up->parent()) path = "/" + up->name() + path;
  const engine::Component* c = element.component();
  if (!c || dynamic_cast<const engine::RectTransform*>(c)) return path;
  const std::string type = GetName(element);
  return type == object->name() ? path + ":" : path + ":" + type;
}

engine::Rect Element::ConstructScreenRect(const Element& element) {
  const engine::GameObject* object = element.gameObject();
  if (!object || !element.alive()) return {};
  const float screenHeight = static_cast<float>(engine::Screen::height());
  if (object->GetComponent<engine::RectTransform>()) {
    engine::UiSpace space;
    engine::CanvasFrame frame;
    // A RectTransform for which the layout finds no space falls through to the renderer and camera
    // route below.
    if (engine::CanvasLayout::SpaceOf(*object, space, frame)) {
      // The layout's screen corners are the world corners as the canvas's camera sees them.
      std::array<engine::Vector2, 4> corners;  // lower-left, lower-right, upper-left, upper-right
      engine::CanvasLayout::Corners(space, frame, corners);
      const engine::Vector2 topLeft = corners[2], bottomRight = corners[1];
      // Screen y grows upward here and downward for the driver, so the top edge is subtracted from
      // the height. On a 960 high screen a top at 960 and a bottom at 860.1 give y 0 and height
      // 99.9.
      return {topLeft.x, screenHeight - topLeft.y, bottomRight.x - topLeft.x, topLeft.y - bottomRight.y};
    }
  }
  const engine::Camera* camera = CameraShowing(*object);
  auto toScreen = [camera](engine::Vector3 world) { return camera ? camera->WorldToScreenPoint(world) : world; };
  if (const auto* renderer = object->GetComponent<engine::Renderer>()) {
    const engine::Bounds box = renderer->bounds();
    const engine::Vector3 lo = box.min(), hi = box.max();
    engine::Vector2 mn{0, 0}, mx{0, 0};
    // Bits 0, 1 and 2 of i choose the high x, y and z, so i = 5 is (hi.x, lo.y, hi.z). All eight
    // corners are projected because a turned or perspective camera can put any of them outermost.
    for (int i = 0; i < 8; ++i) {
      const engine::Vector3 s = toScreen({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
      // The first corner seeds both extremes; starting from (0, 0) would stretch the box to the
      // screen's origin.
      mn = i == 0 ? s.xy() : engine::Vector2(std::min(mn.x, s.x), std::min(mn.y, s.y));
      mx = i == 0 ? s.xy() : engine::Vector2(std::max(mx.x, s.x), std::max(mx.y, s.y));
    }
    return {mn.x, screenHeight - mx.y, mx.x - mn.x, mx.y - mn.y};
  }
  const engine::Vector3 at = toScreen(object->transform().position());
  return {at.x, screenHeight - at.y, 0, 0};
}

int Element::Truncate(float value) {
  if (!std::isfinite(value)) return 0;
  // Converting an out-of-range float to int is undefined, hence the clamping below. It is done in
  // double because a float cannot hold 2147483647 exactly.
  const double whole = std::trunc(static_cast<double>(value));
  if (whole >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (whole <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(whole);
}

bool Element::DetermineDisplayed(const Element& element) {
  const engine::GameObject* object = element.gameObject();
  if (!object || !element.alive() || !object->activeInHierarchy()) return false;
  const engine::Rect r = ConstructScreenRect(element);
  const float width = static_cast<float>(engine::Screen::width()), height = static_cast<float>(engine::Screen::height());
  // A right edge at 640.004 on a 640 wide screen passes and one at 641 fails. A coordinate that is
  // not a number fails every comparison and so reads as not displayed.
  return r.x >= -kEdgeTolerance && r.y >= -kEdgeTolerance && r.x + r.width <= width + kEdgeTolerance &&
         r.y + r.height <= height + kEdgeTolerance;
}

bool Element::GetEnabled(const Element& element) {
  // A handle whose component is gone has no component either and also reports true; only alive()
  // tells it from a transform.
  const engine::Component* c = element.component();
  return c ? c->enabled() : true;
}

bool Element::GetSelected(const Element& element) {
  const engine::GameObject* object = element.gameObject();
  // Without the null test a gone element would count as selected whenever nothing is selected.
  // Selection belongs to the object, so its transform and all its components share the answer.
  return object && engine::EventSystem::currentSelectedGameObject() == object;
}

std::string Element::GetName(const Element& element) {
  if (element.isTransform()) return TypeRegistry::ShortNameOf(typeid(engine::Transform));
  const engine::Component* c = element.component();
  return c ? TypeRegistry::ShortNameOf(typeid(*c)) : std::string();
}

std::string Element::GetClassName(const Element& element) {
  if (element.isTransform()) return TypeRegistry::FullNameOf(typeid(engine::Transform));
  const engine::Component* c = element.component();
  return c ? TypeRegistry::FullNameOf(typeid(*c)) : std::string();
}

std::string Element::ReflectProperty(const Element& element, std::string_view name) {
  if (!element.alive()) return Describe("Tapwire.ObsoleteElement", "The element no longer exists");
  const TypeRegistry::TypeInfo* type = TypeOf(element);
  const TypeRegistry::Property* property = type ? type->FindProperty(name) : nullptr;
  if (!property) return Unreachable(element, "readable property", name);
  try {
    return property->get(InstanceFor(element, *property->owner));
  } catch (const std::exception& e) {
    return DescribeFailure(e);
  }
}

std::string Element::ReflectMethod0(const Element& element, std::string_view name) {
  if (!element.alive()) return Describe("Tapwire.ObsoleteElement", "The element no longer exists");
  const TypeRegistry::TypeInfo* type = TypeOf(element);
  const TypeRegistry::Method* method = type ? type->FindMethod(name) : nullptr;
  if (!method) return Unreachable(element, "callable method", name);
  std::optional<std::string> result;
  try {
    // The method really runs, side effects included, even when it has no value to give and the
    // caller receives the NoResult text.
    result = method->call(InstanceFor(element, *method->owner));
  } catch (const std::exception& e) {
    return DescribeFailure(e);
  }
  if (!result) return Describe("Tapwire.NoResult", "The method '" + std::string(name) + "' returns no value");
  return *result;
}

}  // namespace Tapwire
