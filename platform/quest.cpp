/*
 * Keeps a quest's state solely in PlayerPrefs, so State reads it afresh, SetState advances it
 * through the handlers, and OnEnable settles a condition already met before the manager begins to
 * listen.
 */
#include "platform/quest.h"

#include "engine/player_prefs.h"
#include "platform/quest_manager.h"

namespace Hollyfen {

std::string Quest::Key() const { return std::string(SAVE_KEY_PREFIX) + ID(); }

Quest::STATE Quest::State() const {
  const int stored = engine::PlayerPrefs::GetInt(Key(), static_cast<int>(STATE::TRACKING));
  return static_cast<STATE>(stored);
}

void Quest::SetState(STATE next) {
  // The enum's numbers rise with progress, so ACHIEVED (1) after REWARDED (2) returns here.
  if (static_cast<int>(State()) >= static_cast<int>(next)) return;
  engine::PlayerPrefs::SetInt(Key(), static_cast<int>(next));
  OnChangeState.Invoke(*this, next);
  engine::PlayerPrefs::Save();
}

void Quest::OnEnable() {
  if (State() == STATE::TRACKING && IsAchieved()) {
    // Written directly rather than through SetState, which would invoke the handlers.
    engine::PlayerPrefs::SetInt(Key(), static_cast<int>(STATE::ACHIEVED));
    engine::PlayerPrefs::Save();
  }
  QuestManager::Register(this);
}

const char* Quest::StateName(STATE s) {
  switch (s) {
    case STATE::TRACKING: return "TRACKING";
    case STATE::ACHIEVED: return "ACHIEVED";
    case STATE::REWARDED: return "REWARDED";
  }
  return "?";
}

}  // namespace Hollyfen
