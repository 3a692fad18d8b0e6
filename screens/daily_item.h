#pragma once
// One day's cell of the daily reward calendar. Its look follows its distance from the day being paid:
// claimed days are covered and checked, today is marked, tomorrow shows its reward, later days a
// closed box.

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"

class DailyItem : public engine::Component {
 public:
  engine::Ref<engine::GameObject> item;        // the reward picture
  engine::Ref<engine::GameObject> day;         // "Day N"
  engine::Ref<engine::GameObject> today;       // "Today"
  engine::Ref<engine::GameObject> checkIcon;
  engine::Ref<engine::GameObject> curtain;     // a dimming cover
  engine::Ref<engine::GameObject> rewardBox;   // a closed box
  engine::Ref<engine::GameObject> rewardList;  // what the day pays
  // The cell's plate and the one it shows as today.
  engine::Ref<engine::GameObject> plate, todayPlate;

  // `i`: below 0 claimed, 0 today, 1 tomorrow, 2 or more later.
  void SetUI(int i);
  // Covers and checks the cell.
  void GetReward();
};
