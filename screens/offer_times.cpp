/*
 * Translates the offer times between the player record's text and local DateTime values. Readers
 * get the earliest date when the record or a valid time is absent, so they need no separate check
 * for it.
 */
#include "screens/offer_times.h"

#include <optional>

#include "screens/player_record.h"

using engine::DateTime;

DateTime OfferTimes::Parse(std::string_view text) {
  std::optional<DateTime> parsed = DateTime::ParseExact(text, kFormat, engine::DateTimeKind::Local);
  return parsed ? *parsed : DateTime::MinValue();
}

std::string OfferTimes::Format(DateTime time) { return time.ToString(kFormat); }

DateTime OfferTimes::SpecialOfferEnd() {
  const Data::UserDataRecord* record = PlayerRecord::Get();
  return record ? Parse(record->specialOfferImpressionTime) : DateTime::MinValue();
}

DateTime OfferTimes::WeekendSaleStart() {
  const Data::UserDataRecord* record = PlayerRecord::Get();
  return record ? Parse(record->weekendSaleStartTime) : DateTime::MinValue();
}

DateTime OfferTimes::WeekendSaleEnd() { return WeekendSaleStart().AddDays(kWeekendSaleDays); }

void OfferTimes::MoveWeekendSaleAfterPurchase() {
  Data::UserDataRecord* record = PlayerRecord::Get();
  if (!record) return;
  // Counts from the stored start, not from the moment of purchase, so the sale keeps its weekday:
  // Saturday the 1st becomes Saturday the 15th.
  record->weekendSaleStartTime = Format(Parse(record->weekendSaleStartTime).AddDays(kWeekendSaleRepeatDays));
  record->isOpendWeekendSale = false;
  PlayerRecord::Save();
}
