// The process-wide cache of elements the driver has touched, and the ids that name them. Entries are
// weak handles: an element destroyed since reads as gone, and its entry is dropped when next met.
#include <algorithm>
#include <charconv>
#include <map>
#include <stdexcept>

#include "engine/engine.h"
#include "testbridge/element_id.h"
#include "testbridge/job_request.h"
#include "testbridge/sticky.h"

namespace Tapwire {
namespace {

struct TouchedElements {
  // std::less<> lets find take a string_view without building a string for each lookup.
  std::map<std::string, Element, std::less<>> entries;
  size_t sweepAt = 256;  // dead entries are swept once the map grows past this
};

TouchedElements& s_touchedElements() {
  static TouchedElements cache;
  return cache;
}

// Runs during static initialization, so an engine reset also clears the cache. The comma
// expression only gives the constant a value to hold.
const bool resetHooked = (engine::Engine::AddResetHook([] { JobRequest::ResetTouchedElements(); }), true);

[[noreturn]] void Fail(const std::string& message) { throw std::runtime_error(message); }

// Instance ids are positive decimal numbers, nothing else.
std::optional<int> InstanceIdOf(std::string_view id) {
  int value = 0;
  // from_chars would take a leading minus, so the first character is checked here. Below, "12a"
  // fails because text is left over, and a number too large for int fails through ec.
  if (id.empty() || id.front() < '0' || id.front() > '9') return std::nullopt;
  const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), value);
  if (ec != std::errc() || end != id.data() + id.size()) return std::nullopt;
  return value;
}

// Returns nothing when no Sticky has the id, but throws when the Sticky exists and its object
// lacks the named component, so the caller can tell the two apart.
std::optional<Element> FindSticky(std::string_view id) {
  const std::string stickyId = ElementId::ObjectPart(id);
  Sticky* found = nullptr;
  engine::Engine::Get().ForEachObject([&](engine::GameObject* go) {
    // The walk goes on over the remaining objects after a match; this return keeps the first one.
    if (found) return;
    for (Sticky* sticky : go->GetComponents<Sticky>())
      if (sticky->Id() == stickyId) {
        found = sticky;
        return;
      }
  });
  if (!found) return std::nullopt;
  const std::string type = ElementId::ComponentPart(id);
  std::optional<Element> element = Element::ComponentNamed(*found->gameObject(), type);
  if (!element) Fail("Could not find <" + type + "> on <" + stickyId + ">");
  return element;
}

// An object's own id gives its Transform, while a component's id gives that component.
std::optional<Element> FindInstance(int instanceId) {
  std::optional<Element> found;
  engine::Engine::Get().ForEachObject([&](engine::GameObject* go) {
    if (found) return;
    if (go->GetInstanceID() == instanceId) {
      found = Element::TransformOf(go);
      return;
    }
    for (engine::Component* c : go->GetComponents<engine::Component>())
      if (c->GetInstanceID() == instanceId) {
        found = Element::Of(c);
        return;
      }
  });
  return found;
}

}  // namespace

Element JobRequest::GetElementById(std::string_view id) {
  (void)resetHooked;
  TouchedElements& cache = s_touchedElements();
  // Remembers that a dead entry was dropped, which only changes the error text if the fresh search
  // finds nothing. The next lookup of that id has no entry left and reports a plain "Could not
  // find".
  bool destroyed = false;
  if (auto it = cache.entries.find(id); it != cache.entries.end()) {
    if (it->second.alive()) return it->second;
    cache.entries.erase(it);
    destroyed = true;
  }
  std::optional<Element> element;
  if (ElementId::IsSticky(id)) {
    element = FindSticky(id);
  } else if (std::optional<int> instanceId = InstanceIdOf(id)) {
    element = FindInstance(*instanceId);
  } else {
    Fail("The element id <" + std::string(id) + "> is neither a Sticky's id nor an instance id");
  }
  if (!element) {
    if (destroyed) Fail("The element <" + std::string(id) + "> has been destroyed");
    if (ElementId::IsSticky(id)) Fail("Could not find a Sticky with the id <" + ElementId::ObjectPart(id) + ">");
    Fail("Could not find an element with the id <" + std::string(id) + ">");
  }
  RegisterElement(std::string(id), *element);
  return *element;
}

std::string JobRequest::ConstructElementId(const Element& element) {
  const engine::GameObject* object = element.gameObject();
  // The numeric form used without a Sticky is the one FindInstance resolves.
  if (const Sticky* sticky = object ? object->GetComponent<Sticky>() : nullptr)
    return sticky->Id() + ":" + Element::GetName(element);
  return std::to_string(element.instanceId());
}

void JobRequest::RegisterElement(std::string id, const Element& element) {
  TouchedElements& cache = s_touchedElements();
  cache.entries.insert_or_assign(std::move(id), element);
  if (cache.entries.size() > cache.sweepAt) {
    std::erase_if(cache.entries, [](const auto& entry) { return !entry.second.alive(); });
    // Doubling the survivors keeps sweeps rare: the 257th entry starts the first one, and if 200
    // are alive the next waits until the map holds more than 400. With 100 alive the limit stays
    // at 256.
    cache.sweepAt = std::max<size_t>(256, 2 * cache.entries.size());
  }
}

void JobRequest::ResetTouchedElements() {
  TouchedElements& cache = s_touchedElements();
  cache.entries.clear();
  cache.sweepAt = 256;
}

}  // namespace Tapwire
