// The template "WeekendSalePopup".
#include "engine/resources.h"
#include "screens/screens_templates.h"
#include "screens/timed_offer_popup_layout.h"
#include "screens/weekend_sale_popup.h"

void RegisterWeekendSalePopupTemplate() {
  engine::Resources::RegisterTemplate(WeekendSalePopupHandler::kName, [](engine::GameObject& root) {
    // The handler has to be on the root before the layout call, which takes it by reference along
    // with the two strings for this sale.
    auto* handler = root.AddComponent<WeekendSalePopupHandler>();
    BuildTimedOfferPopup(root, *handler, {"weekend_sale_title", "img_weekendsale"});
  });
}
