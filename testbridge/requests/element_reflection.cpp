/*
 * Picks between reading a property and calling a method by the "type" text, then hands the element
 * and the member's name to Element.
 */
#include "testbridge/requests/element_reflection.h"

#include <stdexcept>
#include <string>

#include "testbridge/string_response.h"
#include "testbridge/ascii_case.h"

namespace Tapwire::Requests {

std::optional<ElementReflection::ETarget> ElementReflection::Parse(std::string_view name) {
  if (EqualsIgnoringCase(name, "property")) return ETarget::PROPERTY;
  if (EqualsIgnoringCase(name, "method0")) return ETarget::METHOD0;
  return std::nullopt;
}

std::optional<JobResponse> ElementReflection::Process() {
  const std::optional<ETarget> target = Parse(GetText("type").value_or(""));
  // Tested before the element is looked up, so a wrong type is reported even when the element id
  // is wrong too.
  if (!target) throw std::runtime_error("Unsupported element request");
  const Element element = GetElementParam();
  const std::string name = GetText("name").value_or("");
  // A member that is not listed comes back as descriptive text with status 0, not as a failed
  // command.
  return StringResponse(*target == ETarget::PROPERTY ? Element::ReflectProperty(element, name)
                                                     : Element::ReflectMethod0(element, name));
}

}  // namespace Tapwire::Requests
