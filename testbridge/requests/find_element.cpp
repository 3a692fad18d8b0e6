/*
 * Finds objects by a strategy and a selector and answers with their element ids. FindOne takes the
 * first match, resolves the component part on it and registers the element; no match is a failure.
 * FindAll collects every match and answers a list, which may be empty. Both share ObjectsWhere, a
 * walk over all loaded objects, while "xpath" follows the hierarchy through active objects
 * instead. Failures leave as exceptions thrown by Fail.
 */
#include "testbridge/requests/find_element.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/json/json.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "platform/debugger.h"
#include "testbridge/element_id.h"
#include "testbridge/found_element.h"
#include "testbridge/json_response.h"

namespace Tapwire::Requests {
namespace {

using engine::GameObject;

[[noreturn]] void Fail(const std::string& message) { throw std::runtime_error(message); }

// Every loaded object, active or not, in the engine's order, that passes the test.
template <class Test>
std::vector<GameObject*> ObjectsWhere(Test test, bool firstOnly = false) {
  std::vector<GameObject*> found;
  // The walk has no early exit: with firstOnly it still visits the remaining objects, but the test
  // is no longer run on them.
  engine::Engine::Get().ForEachObject([&](GameObject* go) {
    if ((!firstOnly || found.empty()) && test(*go)) found.push_back(go);
  });
  return found;
}

// The registered component type of that full name; the transform stands for every object.
const engine::TypeRegistry::TypeInfo& TypeNamed(const std::string& fullName) {
  const engine::TypeRegistry::TypeInfo* type = engine::TypeRegistry::FindByFullName(fullName);
  const bool isTransform = type && type == engine::TypeRegistry::Find<engine::Transform>();
  // The transform is let through even without a fromComponent, because HoldersOf handles it
  // without casting.
  if (!type || (!type->fromComponent && !isTransform)) Fail("Could not find the component type <" + fullName + ">");
  return *type;
}

std::vector<GameObject*> HoldersOf(const engine::TypeRegistry::TypeInfo& type, bool firstOnly) {
  // Every object counts as a holder, so no components need to be examined.
  if (type.type == typeid(engine::Transform)) return ObjectsWhere([](const GameObject&) { return true; }, firstOnly);
  return ObjectsWhere(
      [&type](const GameObject& go) {
        // Stops at the first component that casts to the type, so an object with two matching
        // components is listed once.
        for (engine::Component* c : go.GetComponents<engine::Component>())
          if (type.Cast(c)) return true;
        return false;
      },
      firstOnly);
}

// Empty parts are dropped: "/a//b/" gives "a" and "b". The parts are views into the path, whose
// text must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  for (size_t at = 0; at <= path.size();) {
    // Without another slash, find returns npos and min turns it into the path's end; the next
    // start then lies past the end and stops the loop.
    const size_t slash = std::min(path.find('/', at), path.size());
    if (slash > at) parts.push_back(path.substr(at, slash - at));
    at = slash + 1;
  }
  return parts;
}

// Searches depth first and goes back on a dead end: if the first active "b" has no matching "c"
// below it, the next sibling named "b" is tried. An inactive object cuts off everything below it.
GameObject* ActiveDown(GameObject& from, const std::vector<std::string_view>& parts, size_t next) {
  if (next == parts.size()) return &from;
  for (GameObject* child : from.children())
    if (child->name() == parts[next] && child->activeInHierarchy())
      if (GameObject* found = ActiveDown(*child, parts, next + 1)) return found;
  return nullptr;
}

// "/a/b/c" from a root; a path without the leading "/" and a bare name as the engine's Find reads them.
GameObject* ActiveAtPath(std::string_view path) {
  if (!path.starts_with('/')) return GameObject::Find(path);
  const std::vector<std::string_view> parts = SplitPath(path);
  // A path of slashes alone names nothing, and parts[0] below needs at least one part.
  if (parts.empty()) return nullptr;
  for (GameObject* root : engine::Engine::Get().AllRootObjects())
    if (root->name() == parts[0] && root->activeInHierarchy())
      if (GameObject* found = ActiveDown(*root, parts, 1)) return found;
  return nullptr;
}

JobResponse FindOne(const std::string& strategy, const std::string& selector) {
  const std::string objectPart = ElementId::ObjectPart(selector);
  const std::string componentPart = ElementId::ComponentPart(selector);
  GameObject* object = nullptr;
  // With an empty object part no strategy is tried; the object stays null and the common failure
  // further down reports it.
  if (!objectPart.empty()) {
    if (strategy == "name") {
      // Inactive objects match here as well, unlike with a path that starts with "/".
      const auto found = ObjectsWhere([&](const GameObject& go) { return go.name() == objectPart; }, true);
      if (found.empty()) Fail("Could not find an object named <" + objectPart + ">");
      object = found.front();
      Hollyfen::Debugger::Log(object->name());
    } else if (strategy == "id") {
      object = JobRequest::GetElementById(objectPart).gameObject();
    } else if (strategy == "tag name") {
      const auto found = ObjectsWhere([&](const GameObject& go) { return go.tag() == objectPart; }, true);
      if (found.empty()) Fail("Could not find an object tagged <" + objectPart + ">");
      object = found.front();
    } else if (strategy == "class name") {
      // The object part already names a component type here, so a second component name is
      // refused.
      if (ElementId::HasComponentPart(selector))
        Fail("Find strategy type class name cannot have component part: " + selector);
      const auto found = HoldersOf(TypeNamed(objectPart), true);
      if (found.empty()) Fail("Could not find an object with a component of type <" + objectPart + ">");
      object = found.front();
    } else if (strategy == "xpath") {
      // May be null; this branch leaves the failure to the check after the strategies.
      object = ActiveAtPath(objectPart);
    } else {
      Fail("Find strategy type unsupported: " + strategy);
    }
  }
  // Covers both a missing object and an object without the named component, so one message serves
  // for the two.
  const std::optional<Element> element = object ? Element::ComponentNamed(*object, componentPart) : std::nullopt;
  if (!element) Fail("Could not find <" + componentPart + "> on <" + objectPart + ">");
  FoundElement reply{JobRequest::ConstructElementId(*element)};
  // Registered under the same id that the reply carries.
  JobRequest::RegisterElement(reply.ELEMENT, *element);
  return JSONResponse::FromObject(reply);
}

JobResponse FindAll(const std::string& strategy, const std::string& selector) {
  // Checked ahead of the strategy, so a selector with a component part gets this message even when
  // the strategy is unsupported.
  if (ElementId::HasComponentPart(selector))
    Fail("FindElement - Multiple strategy does not currently support component selection");
  const std::string objectPart = ElementId::ObjectPart(selector);
  std::vector<GameObject*> objects;
  if (strategy == "name") {
    objects = ObjectsWhere([&](const GameObject& go) { return go.name() == objectPart; });
  } else if (strategy == "tag name") {
    objects = ObjectsWhere([&](const GameObject& go) { return go.tag() == objectPart; });
  } else if (strategy == "class name") {
    // One entry per object, however many of its components match.
    objects = HoldersOf(TypeNamed(objectPart), false);
  } else if (strategy == "id") {
    Fail("FindElement - You cannot find multiple of the same id");
  } else if (strategy == "xpath") {
    Fail("FindElement - Do not currently support xpath");
  } else {
    Fail("Find strategy type unsupported: " + strategy);
  }
  // Each object is represented by its transform, and the ids keep the order in which the walk
  // found the objects.
  return JSONResponse::FromArray(objects, [](GameObject* go) {
    return FoundElement{JobRequest::ConstructElementId(Element::TransformOf(go))};
  });
}

}  // namespace

std::optional<JobResponse> FindElement::Process() {
  // A missing strategy becomes "", which matches no branch and ends as unsupported once a strategy
  // is needed.
  const std::string strategy = GetText("strategy").value_or("");
  const std::string selector = GetText("selector").value_or("");
  return GetFlag("multiple") ? FindAll(strategy, selector) : FindOne(strategy, selector);
}

}  // namespace Tapwire::Requests
