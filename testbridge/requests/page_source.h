#pragma once
// Dumps the active canvas UI as XML in the attribute vocabulary of mobile page sources: under the
// root "hierarchy", one element per active object that carries an interesting behaviour (a canvas UI
// component other than a rect transform, or a canvas or canvas group), nested as the objects are,
// objects without one left out with their listed descendants moved up to the nearest listed
// ancestor. Element names are the object names with "(", ")" and whitespace as "."; a name that is
// still no XML name fails the command.

#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "engine/game_object.h"
#include "testbridge/job_request.h"

namespace Tapwire::Requests {

class PageSource : public JobRequest {
 public:
  static constexpr std::string_view kRootName = "hierarchy";
  // The canvas UI system's namespace, as the type registry names it.
  static constexpr std::string_view kInterestingNamespace = "engine.UI";

  using JobRequest::JobRequest;
  std::optional<JobResponse> Process() override;

  // The document as text, unindented; throws std::runtime_error for an object name that cannot be
  // an element name.
  static std::string Dump();
  // Lists the object under parent (when it is interesting) and its qualifying children under the
  // object's element, or under parent when the object has none; index is the object's position
  // among its siblings (or among the active roots).
  static void CompleteChild(engine::GameObject& object, pugi::xml_document& document, pugi::xml_node parent,
                            int index);
  static std::string FormatXMLNodeName(std::string_view name);
  // The object's Sticky id, or "".
  static std::string ConstructElementId(const engine::GameObject& object);
  static bool IsInteresting(const engine::Component& behaviour);
};

}  // namespace Tapwire::Requests
