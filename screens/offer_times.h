#pragma once
// The stored times of the timed offers in the player record, read and written in one place: the offer
// popups use them, and the offer schedule of the map keeps the same fields. Times are local, written
// "yyyy/MM/dd HH:mm:ss"; "NONE" and any text that does not parse count as the earliest date.

#include <string>
#include <string_view>

#include "engine/date_time.h"

class OfferTimes {
 public:
  static constexpr std::string_view kFormat = "yyyy/MM/dd HH:mm:ss";
  static constexpr std::string_view kNone = "NONE";
  static constexpr int kWeekendSaleDays = 2;
  static constexpr int kWeekendSaleRepeatDays = 14;

  static engine::DateTime Parse(std::string_view text);
  static std::string Format(engine::DateTime time);

  // The end of the special offer (`specialOfferImpressionTime`).
  static engine::DateTime SpecialOfferEnd();
  // The Saturday 00:00 that starts the current or next sale (`weekendSaleStartTime`), and its end two
  // days later.
  static engine::DateTime WeekendSaleStart();
  static engine::DateTime WeekendSaleEnd();
  // After a weekend-sale purchase: the next sale starts 14 days after this one's start (the weekend
  // after it has none) and may open by itself again. The record is saved.
  static void MoveWeekendSaleAfterPurchase();
};
