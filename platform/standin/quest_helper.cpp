/*
 * Records and refuses collect calls, picks fixed tints by block and colour number, and keeps
 * handlers under integer ids. The changing data sits in one State object, so a reset replaces
 * handlers, calls and the id counter together.
 */
#include "platform/standin/quest_helper.h"

#include <algorithm>

#include "engine/engine.h"

namespace {

struct State {
  std::vector<std::pair<int, QuestHelper::CollectHandler>> handlers;
  // Ids are not reused before a reset, so removing one twice can't drop another handler; after a
  // reset they start at 1 again.
  int nextId = 1;
  std::vector<std::pair<int, int>> calls;
};

State& S() {
  static State s;
  return s;
}

const bool resetHooked = (engine::Engine::AddResetHook([] { QuestHelper::ResetForTests(); }), true);

const engine::Color kRed{0.937f, 0.008f, 0.055f, 1};
const engine::Color kGreen{0.318f, 0.882f, 0.208f, 1};
const engine::Color kBlue{0.153f, 0.337f, 1, 1};
const engine::Color kOrange{0.996f, 0.596f, 0.137f, 1};
const engine::Color kPink{0.980f, 0, 0.675f, 1};
const engine::Color kSky{0, 0.780f, 0.839f, 1};

}  // namespace

bool QuestHelper::Collect(int blockNumber, int color) {
  S().calls.emplace_back(blockNumber, color);
  return false;
}

engine::Color QuestHelper::GetColor(int blockNumber, int color) {
  // The colour counts for block 0 alone: (12, 3) is sky, (0, 4) is pink, and (0, 9) and (3, 0)
  // both end at red.
  if (blockNumber == 12) return kSky;
  if (blockNumber == 7) return kOrange;
  if (blockNumber == 0) switch (color) {
      case 0: return kRed;
      case 1: return kGreen;
      case 2: return kBlue;
      case 3: return kOrange;
      case 4: return kPink;
      case 5: return kSky;
      default: break;
    }
  return kRed;
}

int QuestHelper::AddOnCollect(CollectHandler handler) {
  int id = S().nextId++;
  S().handlers.emplace_back(id, std::move(handler));
  return id;
}

void QuestHelper::RemoveOnCollect(int id) {
  std::erase_if(S().handlers, [id](const auto& h) { return h.first == id; });
}

std::vector<std::pair<int, int>> QuestHelper::CollectCalls() { return S().calls; }

void QuestHelper::ResetForTests() { S() = State{}; }
