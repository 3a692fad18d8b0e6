#pragma once
// Runs the exchange with the online leaderboard: the first registration (login, display name
// "name|CC", upload, profile, first page), the sign-in of a registered player once a run, the two
// statistic uploads, pages of 100 rows and the player's own rank, and opens the leaderboard's popups.
// Each step of a chain starts when the previous one has succeeded; a failure ends the chain. A reload
// or a tab switch starts a new chain, and what the replaced one still receives is dropped. The single
// instance, found lazily, lives for the whole run; the screens reach it through LeaderboardEntry.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/ref.h"
#include "events/leaderboard_user_info.h"
#include "platform/singleton.h"
#include "screens/leaderboard_entry.h"
#include "sdk/leaderboard_models.h"

namespace engine {
class GameObject;
}

class LeaderboardController : public Hollyfen::Singleton<LeaderboardController>, public ILeaderboardEntry {
 public:
  static constexpr std::string_view kWorldStatistic = "GLEAMWHIRL_HIGHLVL";
  // Characters of a player's name, before "|" and the country code are added.
  static constexpr int kMaxNameLength = 16;
  // The pause after a registration before the first page is fetched.
  static constexpr float kRegistrationPause = 0.5f;

  enum class NameError { Taken, Invalid };

  // The number of the last page requested; -1 before the first.
  int startPosition = -1;
  // Shown behind the leaderboard's popups while one is open.
  engine::Ref<engine::GameObject> curtain;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Opens the login popup when the player has not registered, else the leaderboard popup, with the
  // curtain behind it. The caller has played "common_button".
  void Show() override;
  // The first registration. `callbackError` hears a refused name, `callbackErrorNetwork` every other
  // failure of the login or the name; a later failure ends the chain without a word.
  void Login(const std::string& userName, const std::string& countryCode, std::function<void()> callbackResult,
             std::function<void(NameError)> callbackError, std::function<void()> callbackErrorNetwork);
  // Loads the shown tab from its first page (signing in first when needed), then `action`.
  void Reset(std::function<void()> action);
  void LoginFirst(std::function<void()> action);
  // Both statistics get the recorded level; `action` runs when the country upload has gone through.
  void UpdateScore(std::function<void()> action) override;
  // The next page of the shown tab, appended (after emptying the rows when `needCleaer`), then `action`.
  void GetMoreLeaderboard(std::function<void()> action, bool needCleaer);
  void GetUserInfoCurrent();
  // Whether a page of the current chain is on its way.
  bool IsFetching() const { return pagesOnTheWay_ > 0; }

  bool IsSignedIn() const override;
  void RecordClearedLevel(int levelNumber) override;

  // The name as the service keeps it: "|" removed, blanks trimmed, at most kMaxNameLength characters.
  static std::string CleanName(std::string_view typed);
  // A display name split into name and country code at its last "|"; none without one.
  static std::optional<std::pair<std::string, std::string>> SplitDisplayName(std::string_view displayName);
  // The row of a page entry; none for an entry without a display name holding "|".
  static std::optional<LeaderboardUserInfo> MakeRow(const sdk::PlayerLeaderboardEntry& entry);

 private:
  // Each Reset starts a new chain; steps of an older one stop.
  bool Current(int chain) const { return chain == chain_; }

  int chain_ = 0;
  int pagesOnTheWay_ = 0;
};
