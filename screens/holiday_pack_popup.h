#pragma once
// "HolidayPackPopup": the pack "holidaypack2" of the Christmas and Valentine windows, counting down to
// 00:00 of the window's last day; refused once bought in this window. Its picture is named (and drawn)
// after the running window.

#include "engine/game_object.h"
#include "engine/ref.h"
#include "screens/timed_offer_popup.h"

class HolidayPackPopupHandler : public TimedOfferPopupHandler {
 public:
  static constexpr const char* kName = "HolidayPackPopup";
  static constexpr const char* kEntry = "holidaypack2";
  static constexpr const char* kChristmasPicture = "img_xmaspack";
  static constexpr const char* kValentinePicture = "img_valentinepack";

  HolidayPackPopupHandler() : TimedOfferPopupHandler(kName, kEntry) { RegisterHandlerMessages(this); }

  engine::Ref<engine::GameObject> img;

 protected:
  bool IsRefused() const override;
  // None outside both windows, and none unless today lies within the running window.
  std::optional<engine::DateTime> CountdownEnd() const override;
  void OnEntered() override;
  void OnBought() override;
};
