#pragma once
// "WeekendSalePopup": the weekend sale "weekendsale", counting down to Monday 00:00 of its window; a
// purchase moves the next window two weeks past this one's start.

#include "screens/timed_offer_popup.h"

class WeekendSalePopupHandler : public TimedOfferPopupHandler {
 public:
  static constexpr const char* kName = "WeekendSalePopup";
  static constexpr const char* kEntry = "weekendsale";

  WeekendSalePopupHandler() : TimedOfferPopupHandler(kName, kEntry) { RegisterHandlerMessages(this); }

 protected:
  bool IsRefused() const override;
  std::optional<engine::DateTime> CountdownEnd() const override;
  void OnFlightStarted() override;
};
