/*
 * Decides when the three offers show by comparing the wall clock with times and flags in the
 * player record, fetched anew in each method that needs it. isOpendSpecialOffer links two offers:
 * once MarkBoughtSpecialOfferSeen or TakeFirstImpression has set it, IsHolidayPackOffered can
 * pass. EvaluateWeekendSale advances its window as well as reading it, so asking can write to the
 * record.
 */
#include "screens/timed_offer_schedule.h"

#include <optional>

#include "data/level.h"
#include "platform/wallet.h"
#include "scene/director.h"
#include "scene/notification_hooks.h"
#include "screens/player_record.h"

using engine::DateTime;

DateTime TimedOfferSchedule::Parse(std::string_view text) {
  std::optional<DateTime> parsed = DateTime::ParseExact(text, kFormat, engine::DateTimeKind::Local);
  // The earliest date makes an unset or broken time long past: the special offer is not running
  // and a weekend window gets replaced.
  return parsed ? *parsed : DateTime::MinValue();
}

// The format stops at whole seconds, so 10:00:00.500 is stored as 10:00:00.
std::string TimedOfferSchedule::Format(DateTime time) { return time.ToString(kFormat); }

// ----- the special offer -----

bool TimedOfferSchedule::IsSpecialOfferBought() {
  return Hollyfen::Wallet::GetItemCount(std::string(kSpecialOfferItem)) >= 1;
}

void TimedOfferSchedule::MarkBoughtSpecialOfferSeen() {
  Data::UserDataRecord* record = PlayerRecord::Get();
  if (!record || record->isOpendSpecialOffer || !IsSpecialOfferBought()) return;
  record->isOpendSpecialOffer = true;
  PlayerRecord::Save();
}

bool TimedOfferSchedule::TakeFirstImpression(const Data::Level* currentLevel) {
  Data::UserDataRecord* record = PlayerRecord::Get();
  if (!record || record->isOpendSpecialOffer || IsSpecialOfferBought()) return false;
  const bool lateEnough = currentLevel && currentLevel->levelNumber >= kSpecialOfferFromLevel;
  // isFirstCoinPoor stays true until the first shortage of coins. While it is true, levelNumber 14
  // stops here and 15 goes on; a null level counts as too early.
  if (record->isFirstCoinPoor && !lateEnough) return false;
  record->isOpendSpecialOffer = true;
  record->specialOfferImpressionTime = Format(engine::WallClock::Now().AddDays(kSpecialOfferDays));
  PlayerRecord::Save();
  NotificationHooks::RegisterSpecialOfferAlarm();
  return true;
}

DateTime TimedOfferSchedule::SpecialOfferEnd() {
  const Data::UserDataRecord* record = PlayerRecord::Get();
  return record ? Parse(record->specialOfferImpressionTime) : DateTime::MinValue();
}

bool TimedOfferSchedule::IsSpecialOfferRunning() {
  return !IsSpecialOfferBought() && SpecialOfferEnd() - engine::WallClock::Now() > engine::TimeSpan::Zero();
}

// ----- the holiday pack -----

bool TimedOfferSchedule::IsHolidayPackOffered() {
  const Data::UserDataRecord* record = PlayerRecord::Get();
  if (!record || !record->isOpendSpecialOffer || record->isBuyHolidayPack || !Director::IsHoliday()) return false;
  // Dropping the time of day keeps the whole end date inside the window, so 09:00 on that day
  // still passes.
  const DateTime today = engine::WallClock::Now().Date();
  return Director::GetHolidayStartDate() <= today && today <= Director::GetHolidayEndDate();
}

std::string_view TimedOfferSchedule::HolidayIconName() {
  return Director::IsChristmas() ? "btn_xmaspack" : "btn_valentinepack";
}

bool TimedOfferSchedule::TakeHolidayPackOpening() {
  Data::UserDataRecord* record = PlayerRecord::Get();
  // Checks the flag alone, so whether the pack is offered is for the caller to ask.
  if (!record || record->isOpendHolidayPack) return false;
  record->isOpendHolidayPack = true;
  PlayerRecord::Save();
  return true;
}

// ----- the weekend sale -----

bool TimedOfferSchedule::IsWeekendSaleUnlocked() { return Director::GetLastLevelNumber() >= kWeekendSaleFromLevel; }

DateTime TimedOfferSchedule::WeekendSaleStart() {
  const Data::UserDataRecord* record = PlayerRecord::Get();
  return record ? Parse(record->weekendSaleStartTime) : DateTime::MinValue();
}

DateTime TimedOfferSchedule::WeekendSaleEnd() { return WeekendSaleStart().AddDays(kWeekendSaleDays); }

void TimedOfferSchedule::StartNewWeekendSaleWindow() {
  Data::UserDataRecord* record = PlayerRecord::Get();
  if (!record) return;
  record->weekendSaleStartTime = Format(Director::GetNextSaturday());
  record->isOpendWeekendSale = false;
  PlayerRecord::Save();
}

TimedOfferSchedule::WeekendSale TimedOfferSchedule::EvaluateWeekendSale() {
  Data::UserDataRecord* record = PlayerRecord::Get();
  if (!record) return {};
  if (record->weekendSaleStartTime == kNone) StartNewWeekendSaleWindow();
  const DateTime now = engine::WallClock::Now();
  // The window runs up to Monday 00:00 itself; only an evaluation after that moment moves on.
  if (WeekendSaleEnd() < now) StartNewWeekendSaleWindow();
  WeekendSale sale;
  // With a start of 2024/03/09, Monday 2024/03/11 00:00:00 already gives false. A start that a
  // purchase moved ahead gives false too, and is not replaced above.
  sale.show = WeekendSaleStart() <= now && now < WeekendSaleEnd();
  // A window replaced above has cleared this flag. Setting it here makes a second evaluation
  // return show without openPopup.
  if (sale.show && !record->isOpendWeekendSale) {
    record->isOpendWeekendSale = true;
    PlayerRecord::Save();
    sale.openPopup = true;
  }
  return sale;
}

void TimedOfferSchedule::MoveWeekendSaleAfterPurchase() {
  Data::UserDataRecord* record = PlayerRecord::Get();
  if (!record) return;
  // Counting from the stored start, not from now, keeps the window on a Saturday: 2024/03/09
  // becomes 2024/03/23.
  record->weekendSaleStartTime = Format(Parse(record->weekendSaleStartTime).AddDays(kWeekendSaleRepeatDays));
  record->isOpendWeekendSale = false;
  PlayerRecord::Save();
}
