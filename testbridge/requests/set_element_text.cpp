/*
 * Finds the element's text target, then replaces its text or adds to it.
 */
#include "testbridge/requests/set_element_text.h"

#include <string>

#include "testbridge/requests/text_target.h"
#include "testbridge/string_response.h"

namespace Tapwire::Requests {

std::optional<JobResponse> SetElementText::Process() {
  // Comes first, so an element without any text fails before something is written. Missing text
  // counts as empty.
  TextTarget target = TextTarget::Of(GetElementParam());
  const std::string text = GetText("text").value_or("");
  if (GetFlag("replace"))
    target.Set(text);
  else
    target.Append(text);
  return StringResponse();
}

}  // namespace Tapwire::Requests
