#pragma once
// The schedule of the three timed offers, kept in the player record: when the special offer makes its
// one first impression and how long it runs, when the holiday pack follows it, and the weekend-sale
// windows (Saturday 00:00 to Monday 00:00, skipping the weekend after a purchase). The map overlay
// shows the buttons and opens the popups from these answers; the offer popups read the same times.
// Times are local, written "yyyy/MM/dd HH:mm:ss"; "NONE" and any text that does not parse count as
// the earliest date. Every change is saved at once.

#include <string>
#include <string_view>

#include "engine/date_time.h"

namespace Data {
class Level;
}

class TimedOfferSchedule {
 public:
  static constexpr std::string_view kFormat = "yyyy/MM/dd HH:mm:ss";
  static constexpr std::string_view kNone = "NONE";
  // The wallet item a bought special offer leaves.
  static constexpr std::string_view kSpecialOfferItem = "specialoffer1";
  static constexpr int kSpecialOfferDays = 3;
  // A player who has not yet run short of coins meets the special offer from this level (0-based
  // running number; level 16).
  static constexpr int kSpecialOfferFromLevel = 15;
  // The weekend sale opens once the last unlocked level (counted from 1) is this one.
  static constexpr int kWeekendSaleFromLevel = 18;
  static constexpr int kWeekendSaleDays = 2;
  static constexpr int kWeekendSaleRepeatDays = 14;

  static engine::DateTime Parse(std::string_view text);
  static std::string Format(engine::DateTime time);

  // ----- the special offer -----
  static bool IsSpecialOfferBought();
  // A bought offer counts as seen (saved when that is news).
  static void MarkBoughtSpecialOfferSeen();
  // The first impression, once in the player's life: when the offer is neither bought nor seen and
  // the player has run short of coins or plays `currentLevel` at level 16 or later, the offer is
  // marked seen, its end stamped now + 3 days, saved, and its reminders registered. True when it
  // happened now: the caller opens the offer's popup.
  static bool TakeFirstImpression(const Data::Level* currentLevel);
  // The end of the special offer (`specialOfferImpressionTime`).
  static engine::DateTime SpecialOfferEnd();
  // Not bought and its end still ahead: the button shows.
  static bool IsSpecialOfferRunning();

  // ----- the holiday pack -----
  // Offered in a holiday window once the special offer has been seen, until bought in that window.
  static bool IsHolidayPackOffered();
  // The icon's name for the running window: "btn_xmaspack" at Christmas, else "btn_valentinepack".
  static std::string_view HolidayIconName();
  // Marks the pack's popup as opened in this window (saved); true the first time, when it opens.
  static bool TakeHolidayPackOpening();

  // ----- the weekend sale -----
  static bool IsWeekendSaleUnlocked();
  // The Saturday 00:00 that starts the current or next sale (`weekendSaleStartTime`), and its end two
  // days later.
  static engine::DateTime WeekendSaleStart();
  static engine::DateTime WeekendSaleEnd();
  struct WeekendSale {
    bool show = false;       // inside the window: the button shows with its countdown
    bool openPopup = false;  // and its popup opens by itself, once a window
  };
  // The evaluation of an unlocked sale: a window that was never set or has ended is replaced by the
  // one starting on the next Saturday (today, on a Saturday).
  static WeekendSale EvaluateWeekendSale();
  // After a weekend-sale purchase: the next sale starts 14 days after this one's start (the weekend
  // after it has none) and may open by itself again. The record is saved.
  static void MoveWeekendSaleAfterPurchase();

 private:
  static void StartNewWeekendSaleWindow();
};
