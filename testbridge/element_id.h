#pragma once
// Reads the driver's element ids and selectors. An id is a Sticky's id ("Tapwire-…"), optionally
// followed by ":" and a component's short type name, or an instance id in decimal; a selector is an
// object part (a name, tag, type, path or id), optionally followed by ":" and a component type name,
// optionally followed by a bracketed index that is ignored.

#include <string>
#include <string_view>

namespace Tapwire {

class ElementId {
 public:
  // Any "-" makes an id a Sticky's (instance ids carry no sign).
  static bool IsSticky(std::string_view id);
  static bool HasComponentPart(std::string_view id);
  // The first run of characters other than ":"; "" when there is none.
  static std::string ObjectPart(std::string_view id);
  // What follows the last ":" that has text after it, up to the first "[" (as the pattern
  // ".*:([^\[]+)" finds it); when no ":" has, the object part for an id with a ":" (an id ending in
  // ":" names the component type its object is named after), else "Transform".
  static std::string ComponentPart(std::string_view id);
};

}  // namespace Tapwire
