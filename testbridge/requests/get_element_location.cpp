/*
 * Takes the x and y of the element's screen rectangle, reduces them to integers and answers them
 * with a fixed z.
 */
#include "testbridge/requests/get_element_location.h"

#include "data/json/json.h"
#include "testbridge/json_response.h"

namespace Tapwire::Requests {

std::optional<JobResponse> GetElementLocation::Process() {
  const engine::Rect rect = Element::ConstructScreenRect(GetElementParam());
  return JSONResponse::FromObject(Location{Element::Truncate(rect.x), Element::Truncate(rect.y), 0});
}

}  // namespace Tapwire::Requests
