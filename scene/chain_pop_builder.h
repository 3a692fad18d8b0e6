#pragma once
// Buttons that pop in one row after another when their group is shown: every touchable item under the
// object is collected when it wakes (minus those named in `ignoreList`) and ordered by height, top
// row first for DOWN; on each enable the rows pop at delaySecOnStart + popIntervalSec x row. A pop
// grows the item from nothing to its size in 0.2 s and bounces it from 0.95 back to its size, and
// an inactive item is shown as its pop starts. A touchable item is an object with a toolkit UI item.

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/routine.h"

class ChainPopBuilder : public engine::Component {
 public:
  enum class Y_DIRECTION { UP = 0, DOWN = 1 };
  static constexpr float kPopSec = 0.2f;
  static constexpr float kBounceFrom = 0.95f;
  static constexpr float kRetrySec = 0.01f;

  Y_DIRECTION direction = Y_DIRECTION::DOWN;
  float delaySecOnStart = 0;
  float popIntervalSec = 0.03f;
  // Objects whose names exclude the items of the same name.
  std::vector<engine::Ref<engine::GameObject>> ignoreList;
  // The collected items, in pop order.
  std::vector<engine::Ref<engine::GameObject>> items;

  void Awake() override;
  void OnEnable() override;

  // Collects, filters and orders the items.
  void Init();
  bool IsAscending() const { return direction != Y_DIRECTION::DOWN; }

 private:
  void Collect(engine::GameObject* go);
  engine::Routine CoPopIn();
  void BuildSequence();
};
