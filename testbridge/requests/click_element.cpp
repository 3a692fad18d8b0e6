#include "testbridge/requests/click_element.h"

#include "engine/input/ui_item.h"
#include "engine/ref.h"
#include "engine/ui/event_system.h"
#include "testbridge/requests/driver_point.h"
#include "testbridge/string_response.h"

namespace Tapwire::Requests {

std::optional<JobResponse> ClickElement::Process() {
  engine::GameObject* object = GetElementParam().gameObject();
  // The click may switch the object off or destroy it; the item is clicked only while it is there.
  engine::Ref<engine::UIItem> item(object->GetComponent<engine::UIItem>());
  engine::PointerEventData data = DriverPoint::ClickAt(DriverPoint::Of(*this));
  engine::EventSystem::SendPointerClick(object, data);
  if (engine::UIItem* alive = item.get()) alive->SimulateClick();
  return StringResponse();
}

}  // namespace Tapwire::Requests
