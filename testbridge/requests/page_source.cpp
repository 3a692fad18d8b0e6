/*
 * Walks the engine's active root objects depth first, builds a pugixml document from them and
 * returns it as one string. Dump makes the root element and hands each active root to
 * CompleteChild, which adds an element if the object qualifies and then descends into the children
 * that have something to list. IsInteresting decides what qualifies, from a behaviour's registered
 * type name and its dynamic type. Nothing is kept between calls, and an exception in the walk ends
 * the whole dump, so no partial document is returned.
 */
#include "testbridge/requests/page_source.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "data/json/utf8.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "testbridge/element.h"
#include "testbridge/sticky.h"
#include "testbridge/string_response.h"
#include "testbridge/xml_name.h"

namespace Tapwire::Requests {
namespace {

namespace utf8 = JsonKit::Json::utf8;
using engine::Component;
using engine::GameObject;

// The type lists of the dump. Transforms are no components here, so only the canvas's rect transform
// and the renderers are left to leave out.
bool IsInterestingType(const Component& c) {
  return dynamic_cast<const engine::Canvas*>(&c) || dynamic_cast<const engine::CanvasGroup*>(&c);
}
bool IsUninterestingType(const Component& c) {
  return dynamic_cast<const engine::RectTransform*>(&c) || dynamic_cast<const engine::Renderer*>(&c);
}
bool IsClickableType(const Component& c) {
  return dynamic_cast<const engine::Button*>(&c) || dynamic_cast<const engine::InputField*>(&c) ||
         dynamic_cast<const engine::Toggle*>(&c);
}
bool IsCheckableType(const Component& c) { return dynamic_cast<const engine::Toggle*>(&c) != nullptr; }

// The part before the last dot: "engine.UI.Button" gives "engine.UI", a name without a dot gives
// an empty view. The view points into fullName, so it must be used while that string lives.
std::string_view NamespaceOf(const std::string& fullName) {
  const size_t dot = fullName.rfind('.');
  return dot == std::string::npos ? std::string_view() : std::string_view(fullName).substr(0, dot);
}

// Whether a component is switched on plays no part, so a disabled Toggle still counts.
bool AnyBehaviour(const GameObject& object, bool (*test)(const Component&)) {
  const auto behaviours = object.GetComponents<Component>();
  return std::any_of(behaviours.begin(), behaviours.end(), [test](const Component* c) { return test(*c); });
}

bool IsInterestingBehaviour(const Component& c) { return PageSource::IsInteresting(c); }

// The object, active, or an active object below it carries an interesting behaviour.
bool HasInterestingBelow(const GameObject& object) {
  // An inactive object ends the search for its whole subtree before any component is looked at.
  if (!object.activeInHierarchy()) return false;
  if (AnyBehaviour(object, IsInterestingBehaviour)) return true;
  return std::any_of(object.children().begin(), object.children().end(),
                     [](const GameObject* child) { return HasInterestingBelow(*child); });
}

// Cut toward zero, as the driver reads pixel positions.
std::string Whole(float value) { return std::to_string(Element::Truncate(value)); }

const char* Flag(bool on) { return on ? "true" : "false"; }

// \s as regular expressions read it.
bool IsSpace(char32_t c) {
  // Takes a decoded code point, not a byte: U+00E0 is stored as C3 A0, and its second byte alone
  // would pass for the no-break space.
  return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
         c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// pugixml may hand over the text in several pieces, so write appends.
struct TextWriter final : pugi::xml_writer {
  std::string text;
  void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

}  // namespace

bool PageSource::IsInteresting(const Component& behaviour) {
  // Must come before the namespace test, or a rect transform registered under engine.UI would be
  // listed.
  if (IsUninterestingType(behaviour)) return false;
  // The namespace must match exactly, so "engine.UI.Extras.Foo" would not count. Canvases and
  // canvas groups count under whatever namespace they are registered.
  return NamespaceOf(engine::TypeRegistry::FullNameOf(typeid(behaviour))) == kInterestingNamespace ||
         IsInterestingType(behaviour);
}

std::string PageSource::FormatXMLNodeName(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (const char *p = name.data(), *end = name.data() + name.size(); p < end;) {
    const utf8::Decoded d = utf8::Decode(p, end);
    // Bytes that do not decode are copied as they are and reach XmlName::Check with the rest of
    // the name.
    if (d.valid && (d.codePoint == '(' || d.codePoint == ')' || IsSpace(d.codePoint)))
      out.push_back('.');
    else
      out.append(p, d.length);
    // Moves by whole characters, so a two-byte no-break space becomes one dot, not two.
    p += d.length;
  }
  return out;
}

std::string PageSource::ConstructElementId(const GameObject& object) {
  const Sticky* sticky = object.GetComponent<Sticky>();
  return sticky ? sticky->Id() : std::string();
}

void PageSource::CompleteChild(GameObject& object, pugi::xml_document& document, pugi::xml_node parent, int index) {
  // Stays the parent when the object gets no element, which is how its children move up to the
  // nearest listed ancestor.
  pugi::xml_node at = parent;
  if (AnyBehaviour(object, IsInterestingBehaviour)) {
    const std::string name = FormatXMLNodeName(object.name());
    // Checks the name after the dots are in, and before anything is appended for this object.
    if (std::string why = XmlName::Check(name); !why.empty()) throw std::runtime_error(why);
    const std::string objectClass = engine::TypeRegistry::FullNameOf(typeid(GameObject));
    const Element transform = Element::TransformOf(&object);
    const engine::Rect bounds = Element::ConstructScreenRect(transform);
    at = parent.append_child(name.c_str());
    at.append_attribute("class") = objectClass.c_str();
    at.append_attribute("package") = objectClass.c_str();
    at.append_attribute("isTapwire") = "true";
    // Keeps the object's real name; pugixml escapes it on saving, so only the element name has to
    // be a valid XML name.
    at.append_attribute("name") = object.name().c_str();
    at.append_attribute("xpath") = Element::ConstructXPath(transform).c_str();
    at.append_attribute("index") = std::to_string(index).c_str();
    at.append_attribute("resource-id") = ConstructElementId(object).c_str();
    at.append_attribute("enabled") = Flag(object.activeSelf());
    at.append_attribute("displayed") = Flag(object.activeInHierarchy());
    // The second bracket holds width and height, not the far corner: 200 wide at x 219 reads
    // [219,0][200,99], not [419,99].
    at.append_attribute("bounds") =
        ("[" + Whole(bounds.x) + "," + Whole(bounds.y) + "][" + Whole(bounds.width) + "," + Whole(bounds.height) + "]")
            .c_str();
    at.append_attribute("clickable") = Flag(AnyBehaviour(object, IsClickableType));
    at.append_attribute("checkable") = Flag(AnyBehaviour(object, IsCheckableType));
  }
  const std::vector<GameObject*>& children = object.children();
  // The index counts all siblings, listed or not, so the numbers under one element can have gaps.
  for (size_t i = 0; i < children.size(); ++i)
    if (HasInterestingBelow(*children[i])) CompleteChild(*children[i], document, at, static_cast<int>(i));
}

std::string PageSource::Dump() {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child(std::string(kRootName).c_str());
  int index = 0;
  // Only active roots advance the index, including those that end up with no element.
  for (GameObject* object : engine::Engine::Get().AllRootObjects())
    if (object->activeInHierarchy()) CompleteChild(*object, document, root, index++);
  TextWriter writer;
  document.save(writer, "", pugi::format_raw);
  return writer.text;
}

std::optional<JobResponse> PageSource::Process() { return StringResponse(Dump()); }

}  // namespace Tapwire::Requests
