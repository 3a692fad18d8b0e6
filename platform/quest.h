#pragma once
// Base of an achievement: a component that tracks its own condition and moves, only forward, from
// tracking to achieved to rewarded. Its state lives in the store under "HF_QUEST_" + ID, so it
// outlives the component; the quest manager hands out its notification and its reward.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "platform/callback_list.h"

namespace Hollyfen {

class Quest : public engine::Component {
 public:
  enum class STATE : int32_t { TRACKING = 0, ACHIEVED = 1, REWARDED = 2 };
  static constexpr std::string_view SAVE_KEY_PREFIX = "HF_QUEST_";

  // (quest, new state), raised once per forward step.
  CallbackList<Quest&, STATE> OnChangeState;

  // What a concrete quest supplies.
  virtual int32_t GroupIndex() const = 0;
  virtual int32_t Index() const = 0;
  virtual std::string Title() const = 0;
  virtual std::string Description() const = 0;
  virtual std::string RewardItemName() const = 0;
  virtual int32_t RewardCount() const = 0;
  virtual std::string ID() const = 0;
  virtual bool IsAchieved() const { return false; }
  virtual void BeginTracking() = 0;
  virtual void EndTracking() = 0;

  std::string Key() const;
  // The stored state; TRACKING when none is stored.
  STATE State() const;
  // Only a later state is taken: it is stored, the handlers run, then the store is flushed, so a
  // reward a handler pays is saved in the same write as the state that records it. An equal or
  // earlier state changes nothing.
  void SetState(STATE next);

  // A quest whose condition already holds is stored as achieved without an event; then it registers.
  void OnEnable() override;

  static const char* StateName(STATE s);
};

}  // namespace Hollyfen
