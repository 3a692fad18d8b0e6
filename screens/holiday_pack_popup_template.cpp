// The template "HolidayPackPopup": its picture starts as the Christmas pack's; on entry it follows the
// running window.
#include "engine/resources.h"
#include "screens/holiday_pack_popup.h"
#include "screens/screens_templates.h"
#include "screens/timed_offer_popup_layout.h"

void RegisterHolidayPackPopupTemplate() {
  engine::Resources::RegisterTemplate(HolidayPackPopupHandler::kName, [](engine::GameObject& root) {
    auto* handler = root.AddComponent<HolidayPackPopupHandler>();
    handler->img = BuildTimedOfferPopup(root, *handler, {"holiday_pack_title", HolidayPackPopupHandler::kChristmasPicture});
  });
}
