// The template "SpecialOfferPopup".
#include "engine/resources.h"
#include "screens/screens_templates.h"
#include "screens/special_offer_popup.h"
#include "screens/timed_offer_popup_layout.h"

void RegisterSpecialOfferPopupTemplate() {
  // The handler is added before the layout is built, because BuildTimedOfferPopup takes it by
  // reference along with the title key and picture name.
  engine::Resources::RegisterTemplate(SpecialOfferPopupHandler::kName, [](engine::GameObject& root) {
    auto* handler = root.AddComponent<SpecialOfferPopupHandler>();
    BuildTimedOfferPopup(root, *handler, {"special_offer_title", "img_specialoffer"});
  });
}
