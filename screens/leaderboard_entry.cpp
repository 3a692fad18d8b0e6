/*
 * Forwards each leaderboard call to the single instance held by Slot(), which is read afresh every
 * time. Without one, Show() logs a warning, the sign-in check answers false, and an UpdateScore()
 * action is dropped uncalled.
 */
#include "screens/leaderboard_entry.h"

#include "engine/engine.h"
#include "platform/debugger.h"

namespace {

ILeaderboardEntry*& Slot() {
  static ILeaderboardEntry* installed = nullptr;
  return installed;
}

// The comma yields true, so registering the hook can initialize a constant while the program
// starts.
const bool resetHooked = (engine::Engine::AddResetHook([] { LeaderboardEntry::ResetForTests(); }), true);

}  // namespace

void LeaderboardEntry::Install(ILeaderboardEntry* leaderboard) {
  (void)resetHooked;
  // The pointer is borrowed: whoever installs an object must uninstall it before destroying it.
  Slot() = leaderboard;
}

void LeaderboardEntry::Uninstall(const ILeaderboardEntry* leaderboard) {
  // A departing leaderboard that has already been replaced must not clear its successor.
  if (Slot() == leaderboard) Slot() = nullptr;
}

ILeaderboardEntry* LeaderboardEntry::Installed() { return Slot(); }

void LeaderboardEntry::Show() {
  if (ILeaderboardEntry* l = Slot())
    l->Show();
  else
    Hollyfen::Debugger::LogWarning("LeaderboardEntry: there is no leaderboard to show");
}

void LeaderboardEntry::UpdateScore(std::function<void()> action) {
  if (ILeaderboardEntry* l = Slot()) l->UpdateScore(std::move(action));
}

bool LeaderboardEntry::IsSignedIn() {
  const ILeaderboardEntry* l = Slot();
  return l && l->IsSignedIn();
}

void LeaderboardEntry::RecordClearedLevel(int levelNumber) {
  if (ILeaderboardEntry* l = Slot()) l->RecordClearedLevel(levelNumber);
}

void LeaderboardEntry::ResetForTests() { Slot() = nullptr; }
