#pragma once
// "SpecialOfferPopup": the once-in-a-lifetime offer "specialoffer1", counting down to the end of its
// three days; refused once the wallet holds the offer.

#include "screens/timed_offer_popup.h"

class SpecialOfferPopupHandler : public TimedOfferPopupHandler {
 public:
  static constexpr const char* kName = "SpecialOfferPopup";
  static constexpr const char* kEntry = "specialoffer1";

  SpecialOfferPopupHandler() : TimedOfferPopupHandler(kName, kEntry) { RegisterHandlerMessages(this); }

 protected:
  bool IsRefused() const override;
  std::optional<engine::DateTime> CountdownEnd() const override;
};
