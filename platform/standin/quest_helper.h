#pragma once
// Stand-in for the weekend-quest front the puzzle reports popped bubbles to, until the live-events layer
// has it: no quest is shown, so nothing is collected; the fixed tint colours are the real ones.

#include <functional>
#include <string>
#include <vector>

#include "engine/math/color.h"

class QuestHelper {
 public:
  using CollectHandler = std::function<void(const std::string& spriteName, int count)>;

  // False while the weekend quest is not shown (always, here).
  static bool Collect(int blockNumber, int color);
  static engine::Color GetColor(int blockNumber, int color);

  // The static collect event.
  static int AddOnCollect(CollectHandler handler);
  static void RemoveOnCollect(int id);

  static std::vector<std::pair<int, int>> CollectCalls();
  static void ResetForTests();
};
