/*
 * Turns the requested attribute name into an enumerator, then asks Element for the matching value
 * and answers it as text, with flags spelled "true" or "false".
 */
#include "testbridge/requests/get_element_attribute.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "testbridge/string_response.h"
#include "testbridge/ascii_case.h"

namespace Tapwire::Requests {

// Compares the name with each table entry in turn, ignoring case, so "CLASSNAME" gives the same
// result as "className".
std::optional<GetElementAttribute::EAttribute> GetElementAttribute::Parse(std::string_view name) {
  constexpr std::pair<std::string_view, EAttribute> kNames[] = {
      {"name", EAttribute::NAME},       {"className", EAttribute::CLASSNAME}, {"displayed", EAttribute::DISPLAYED},
      {"enabled", EAttribute::ENABLED}, {"selected", EAttribute::SELECTED},
  };
  for (const auto& [text, attribute] : kNames)
    if (EqualsIgnoringCase(name, text)) return attribute;
  return std::nullopt;
}

std::optional<JobResponse> GetElementAttribute::Process() {
  // Checked before the element is looked up, so a missing or unknown attribute fails with this
  // message whatever the element is.
  const std::optional<EAttribute> attribute = Parse(GetText("attribute").value_or(""));
  if (!attribute) throw std::runtime_error("Unsupported element request");
  const Element element = GetElementParam();
  auto flag = [](bool on) { return StringResponse(on ? "true" : "false"); };
  switch (*attribute) {
    case EAttribute::NAME: return StringResponse(Element::GetName(element));
    case EAttribute::CLASSNAME: return StringResponse(Element::GetClassName(element));
    case EAttribute::DISPLAYED: return flag(Element::DetermineDisplayed(element));
    case EAttribute::ENABLED: return flag(Element::GetEnabled(element));
    case EAttribute::SELECTED: return flag(Element::GetSelected(element));
  }
  // Parse yields only the five values handled above; this keeps the function from ending without a
  // result.
  throw std::runtime_error("Unsupported element request");
}

}  // namespace Tapwire::Requests
