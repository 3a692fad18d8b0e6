/*
 * Resolves the element to its text target and answers the text that target currently holds.
 */
#include "testbridge/requests/get_element_text.h"

#include "testbridge/requests/text_target.h"
#include "testbridge/string_response.h"

namespace Tapwire::Requests {

std::optional<JobResponse> GetElementText::Process() { return StringResponse(TextTarget::Of(GetElementParam()).Get()); }

}  // namespace Tapwire::Requests
