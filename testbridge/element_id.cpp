#include "testbridge/element_id.h"

#include "testbridge/element.h"

namespace Tapwire {

bool ElementId::IsSticky(std::string_view id) { return id.find('-') != std::string_view::npos; }

bool ElementId::HasComponentPart(std::string_view id) { return id.find(':') != std::string_view::npos; }

std::string ElementId::ObjectPart(std::string_view id) {
  const size_t start = id.find_first_not_of(':');
  if (start == std::string_view::npos) return std::string();
  const size_t end = id.find(':', start);
  return std::string(id.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

// Written out rather than run through a regular expression engine, whose backtracking recursion a
// long selector from the wire could drive through the stack.
std::string ElementId::ComponentPart(std::string_view id) {
  for (size_t colon = id.rfind(':'); colon != std::string_view::npos;
       colon = colon == 0 ? std::string_view::npos : id.rfind(':', colon - 1)) {
    if (colon + 1 >= id.size() || id[colon + 1] == '[') continue;
    const size_t end = id.find('[', colon + 1);
    return std::string(id.substr(colon + 1, end == std::string_view::npos ? std::string_view::npos : end - colon - 1));
  }
  if (HasComponentPart(id)) return ObjectPart(id);
  return std::string(Element::kTransformName);
}

}  // namespace Tapwire
