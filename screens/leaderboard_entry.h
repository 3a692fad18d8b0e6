#pragma once
// What the screens ask of the online leaderboard, which lives in the live-events layer above them:
// open it (the map overlay and the settings popup), record a cleared level and upload it while the
// player is signed in (the play screen). The leaderboard's controller installs itself here when it
// wakes and leaves when it goes; without it nothing opens, nothing is recorded and nobody is signed in.

#include <functional>

class ILeaderboardEntry {
 public:
  virtual ~ILeaderboardEntry() = default;
  // The caller has played "common_button".
  virtual void Show() = 0;
  // Uploads the recorded level; `action` runs once the upload has gone through.
  virtual void UpdateScore(std::function<void()> action) = 0;
  // Whether the player has registered or signed in during this run.
  virtual bool IsSignedIn() const = 0;
  // Stores the 0-based number of a cleared level as the level the next upload sends.
  virtual void RecordClearedLevel(int levelNumber) = 0;
};

class LeaderboardEntry {
 public:
  static void Install(ILeaderboardEntry* leaderboard);
  // Only the installed one leaves.
  static void Uninstall(const ILeaderboardEntry* leaderboard);
  static ILeaderboardEntry* Installed();

  static void Show();
  static void UpdateScore(std::function<void()> action);
  static bool IsSignedIn();
  static void RecordClearedLevel(int levelNumber);

  static void ResetForTests();
};
