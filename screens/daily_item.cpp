/*
 * Turns a cell's distance from today into shown and hidden views.
 */
#include "screens/daily_item.h"

#include "screens/view_refs.h"

using view_refs::Show;

void DailyItem::SetUI(int i) {
  // A 1 sets none of these: item, day, list and plate show.
  const bool claimed = i < 0, isToday = i == 0, later = i >= 2;
  Show(item, !later);
  Show(day, !isToday);
  Show(today, isToday);
  Show(checkIcon, claimed);
  Show(curtain, claimed);
  Show(rewardBox, later);
  Show(rewardList, !later);
  Show(plate, !isToday);
  Show(todayPlate, isToday);
}

void DailyItem::GetReward() {
  Show(curtain, true);
  Show(checkIcon, true);
}
