/*
 * Takes the width and height of the element's screen rectangle, reduces them to integers and
 * answers them with a fixed depth.
 */
#include "testbridge/requests/get_element_size.h"

#include "data/json/json.h"
#include "testbridge/json_response.h"

namespace Tapwire::Requests {

std::optional<JobResponse> GetElementSize::Process() {
  const engine::Rect rect = Element::ConstructScreenRect(GetElementParam());
  return JSONResponse::FromObject(Size{Element::Truncate(rect.width), Element::Truncate(rect.height), 0});
}

}  // namespace Tapwire::Requests
