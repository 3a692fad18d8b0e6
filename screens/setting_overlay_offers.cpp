// The map overlay's part of the timed offers: which offer buttons show with their countdowns, and the
// offer popups that open by themselves. The rules and the stored times are TimedOfferSchedule's.
#include <string>

#include "data/data_container.h"
#include "data/root.h"
#include "scene/director.h"
#include "screens/setting_overlay_handler.h"
#include "screens/timed_offer_schedule.h"
#include "screens/view_refs.h"

// Rebuilds both offer buttons from scratch: each is taken out of the column and its countdown
// stopped before the schedule is asked again, so a repeated call neither duplicates a button nor
// leaves an old timer running. The special offer wins over the holiday pack, and with
// `isShowPopup` false the pack stays hidden even when no special offer runs.
void SettingOverlayHandler::SetSpecialOffer(bool isShowPopup) {
  HideFromColumn(specialOffer);
  HideFromColumn(holidayPack);
  StopRoutine("CoStartSpecialOfferTimer");
  StopRoutine("CoStartHolidayPackTimer");
  TimedOfferSchedule::MarkBoughtSpecialOfferSeen();
  Data::Root* root = Data::DataContainer<Data::Root>::Data();
  if (TimedOfferSchedule::TakeFirstImpression(root ? root->currentLevel : nullptr))
    QueuePopup(kSpecialOfferPopup, {}, [](SettingOverlayHandler& overlay, const std::any&) { overlay.SetSpecialOffer(false); });

  if (TimedOfferSchedule::IsSpecialOfferRunning()) {
    ShowInColumn(specialOffer, true);
    StartTimer("CoStartSpecialOfferTimer", specialOfferText, TimedOfferSchedule::SpecialOfferEnd(),
               &SettingOverlayHandler::OnSpecialOfferEnded);
  } else if (isShowPopup && TimedOfferSchedule::IsHolidayPackOffered()) {
    if (engine::GameObject* icon = holidayIcon.get()) icon->SetName(std::string(TimedOfferSchedule::HolidayIconName()));
    view_refs::SetSprite(holidayIcon, TimedOfferSchedule::HolidayIconName());
    // Closing passes true, since false would leave the pack's button hidden after its popup.
    if (TimedOfferSchedule::TakeHolidayPackOpening())
      QueuePopup(kHolidayPackPopup, {}, [](SettingOverlayHandler& overlay, const std::any&) { overlay.SetSpecialOffer(true); });
    // Goes in at the head, above the weekend quest and the challenge.
    ShowInColumn(holidayPack, true);
    StartTimer("CoStartHolidayPackTimer", holidayPackText, Director::GetHolidayEndDate(),
               &SettingOverlayHandler::OnHolidayPackEnded);
  }
  // Needed on every path, even when no offer shows: the removals above may have left a gap. With
  // one offer shown, the quest stands at y -9.3; without it, at -6.
  SetPositionLeftPopups();
}

// Only closes the gap. The offers are not evaluated again here, so a holiday pack does not take
// the free place until SetSpecialOffer(true) next runs.
void SettingOverlayHandler::OnSpecialOfferEnded() {
  HideFromColumn(specialOffer);
  SetPositionLeftPopups();
}

void SettingOverlayHandler::OnHolidayPackEnded() {
  HideFromColumn(holidayPack);
  SetPositionLeftPopups();
}

// Hides the button first, so both early returns leave it hidden. It is not part of the left
// column, so nothing has to be repositioned.
void SettingOverlayHandler::SetWeekendSalePopup() {
  view_refs::Show(weekendSale, false);
  if (!TimedOfferSchedule::IsWeekendSaleUnlocked()) return;
  StopRoutine("CoStartWeekendSaleTimer");
  const TimedOfferSchedule::WeekendSale sale = TimedOfferSchedule::EvaluateWeekendSale();
  if (!sale.show) return;
  view_refs::Show(weekendSale, true);
  StartTimer("CoStartWeekendSaleTimer", weekendSaleTime, TimedOfferSchedule::WeekendSaleEnd(),
             &SettingOverlayHandler::OnWeekendSaleEnded);
  if (sale.openPopup)
    QueuePopup(kWeekendSalePopup, {}, [](SettingOverlayHandler& overlay, const std::any&) { overlay.SetWeekendSalePopup(); });
}

void SettingOverlayHandler::OnWeekendSaleEnded() { view_refs::Show(weekendSale, false); }

// ----- the offer buttons -----

void SettingOverlayHandler::OnClickSpecialOffer() {
  PlayButtonSound();
  // Checked before the countdown stops: with no popup there would be no closing step to start it
  // again, and the label would freeze.
  if (!HasPopup(kSpecialOfferPopup)) return;
  StopRoutine("CoStartSpecialOfferTimer");
  QueuePopup(kSpecialOfferPopup, {}, [](SettingOverlayHandler& overlay, const std::any&) { overlay.SetSpecialOffer(false); });
}

void SettingOverlayHandler::OnClickHolidayPack() {
  PlayButtonSound();
  if (!HasPopup(kHolidayPackPopup)) return;
  StopRoutine("CoStartHolidayPackTimer");
  // The closing step restarts the countdown if the pack is still offered.
  QueuePopup(kHolidayPackPopup, {}, [](SettingOverlayHandler& overlay, const std::any&) { overlay.SetSpecialOffer(true); });
}

void SettingOverlayHandler::OnClickWeekendSale() {
  PlayButtonSound();
  if (!HasPopup(kWeekendSalePopup)) return;
  StopRoutine("CoStartWeekendSaleTimer");
  QueuePopup(kWeekendSalePopup, {}, [](SettingOverlayHandler& overlay, const std::any&) { overlay.SetWeekendSalePopup(); });
}
