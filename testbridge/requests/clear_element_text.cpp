/*
 * Writes an empty string to the element's text target, then answers with an empty text.
 */
#include "testbridge/requests/clear_element_text.h"

#include "testbridge/requests/text_target.h"
#include "testbridge/string_response.h"

namespace Tapwire::Requests {

std::optional<JobResponse> ClearElementText::Process() {
  TextTarget::Of(GetElementParam()).Set("");
  return StringResponse();
}

}  // namespace Tapwire::Requests
