#pragma once
// A row of three buttons that opens the reward popups (lucky spin, daily reward, free coins) from a
// screen until the level map's overlay opens them by its own rules. The daily button shows only while
// a day is due, so it cannot pay twice in a day. Screens add the row with AddTo.

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math/vector3.h"
#include "engine/ref.h"

class RewardButtons : public engine::Component {
 public:
  engine::Ref<engine::GameObject> daily;

  // The row under `screen`, centred at `at`.
  static RewardButtons* AddTo(engine::GameObject& screen, engine::Vector3 at);

  RewardButtons();
  void OnEnable() override;
  void OnClickLuckySpin();
  void OnClickDaily();
  void OnClickFreeCoins();

 private:
  void Refresh();
};
