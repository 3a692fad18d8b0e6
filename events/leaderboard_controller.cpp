/*
 * Signs the player in to the leaderboard service, posts the current level as the score, loads the
 * ranking page by page and opens the fitting popup. The work runs as chains of callbacks: login,
 * name or profile, score, then a page of rows stored in LeaderboardData, which the popups share.
 * The country code must be known before a score is posted, because it names the country's
 * statistic. Callbacks hold a Ref and stop if the controller is gone; those of a reload also
 * compare a chain number, so that late answers cannot touch newer rows.
 */
#include "events/leaderboard_controller.h"

#include <limits>

#include "engine/game_object.h"
#include "engine/render/text_layout.h"
#include "engine/tween/sequence.h"
#include "events/country_resources.h"
#include "events/data_ldb.h"
#include "events/leaderboard_data.h"
#include "events/leaderboard_login_popup.h"
#include "events/leaderboard_popup.h"
#include "events/playfab.h"
#include "events/popup_controller.h"
#include "events/resources_controller.h"
#include "platform/debugger.h"

using Hollyfen::Debugger;
using Self = engine::Ref<LeaderboardController>;

namespace {

// Stops at the largest int, since adding one there would be signed overflow, which is undefined.
int PlusOne(int n) { return n < std::numeric_limits<int>::max() ? n + 1 : n; }

// Calling an empty std::function throws, so optional callbacks go through here.
void Run(const std::function<void()>& action) {
  if (action) action();
}

}  // namespace

void LeaderboardController::Awake() {
  Singleton::Awake();
  LeaderboardEntry::Install(this);
}

void LeaderboardController::Start() { gameObject()->DontDestroyOnLoad(); }

void LeaderboardController::OnDestroy() {
  // Undoes Awake in reverse order: the entry is withdrawn before the singleton lets go of this
  // object.
  LeaderboardEntry::Uninstall(this);
  Singleton::OnDestroy();
}

void LeaderboardController::Show() {
  PopupController* popups = PopupController::Instance();
  if (!popups) {
    Debugger::LogError("LeaderboardController.Show : there is no PopupController");
    return;
  }
  // The stored player id decides. Login saves it and then calls Show again, which replaces the
  // login popup with the ranking.
  if (DataLDB::PlayerId().empty())
    popups->Show<LeaderboardLoginPopup>({}, ShowAction::DismissCurrent);
  else
    popups->Show<LeaderboardPopup>({}, ShowAction::DismissCurrent);
  // After the popup, whose predecessor hides the curtain as it goes; and only over a popup, or the
  // curtain would hold every touch with nothing to close.
  if (engine::GameObject* c = curtain.get(); c && popups->Current()) c->SetActive(true);
}

void LeaderboardController::Login(const std::string& userName, const std::string& countryCode,
                                  std::function<void()> callbackResult, std::function<void(NameError)> callbackError,
                                  std::function<void()> callbackErrorNetwork) {
  const std::string name = CleanName(userName);
  Self self(this);
  // Runs once the service has accepted the name. Only then is it stored locally, because
  // IsSignedIn and Reset take a non-empty name as the sign of a registered player.
  auto afterName = [self, name, countryCode, callbackResult] {
    if (!self) return;
    LeaderboardData::UserInfoCurrent.Name = name;
    LeaderboardData::UserInfoCurrent.CountryCode = countryCode;
    self->UpdateScore([self, callbackResult] {
      if (!self) return;
      Playfab::GetPlayerProfile(
          [self, callbackResult](const sdk::GetPlayerProfileResult& profile) {
            if (!self) return;
            DataLDB::SetPlayerId(profile.PlayerProfile.PlayerId);
            // Unscaled time lets the pause run out even while the game's time is stopped.
            engine::Sequence::DelayedCall(kRegistrationPause, [self, callbackResult] {
              if (!self) return;
              self->GetMoreLeaderboard(
                  [self, callbackResult] {
                    if (!self) return;
                    // Needs both the id saved above and the rows just loaded, so it comes after
                    // the page.
                    self->GetUserInfoCurrent();
                    Run(callbackResult);
                    self->Show();
                  },
                  true);
            })
                .SetIgnoreTimeScale(true)
                .SetTarget(static_cast<engine::Object*>(self.get()));
          },
          nullptr);
    });
  };
  auto nameFailed = [callbackError, callbackErrorNetwork](const sdk::LeaderboardError& e) {
    // A clash only when the service says it is one; the service's other answers are no verdict on the name.
    using Kind = sdk::LeaderboardError::Kind;
    // Without a callbackError, both name errors fall through to the network callback, so the
    // caller still hears of the failure.
    if (e.kind == Kind::NameNotAvailable && callbackError) return callbackError(NameError::Taken);
    if (e.kind == Kind::InvalidName && callbackError) return callbackError(NameError::Invalid);
    Run(callbackErrorNetwork);
  };
  Playfab::Login(
      [displayName = name + "|" + countryCode, afterName, nameFailed] {
        // The service keeps one string, such as "Ann|GB"; SplitDisplayName takes it apart again.
        Playfab::UpdateDisplayName(displayName, afterName, nameFailed);
      },
      [callbackErrorNetwork](const sdk::LeaderboardError&) { Run(callbackErrorNetwork); });
}

void LeaderboardController::Reset(std::function<void()> action) {
  // Raising the number makes every answer still on its way stale. Those answers no longer lower
  // pagesOnTheWay_, so it is zeroed here by hand.
  const int chain = ++chain_;
  pagesOnTheWay_ = 0;
  // GetMoreLeaderboard adds one before it asks, so -1 makes the next request start at page 0.
  startPosition = -1;
  LeaderboardData::UserInfos.clear();
  if (LeaderboardData::UserInfoCurrent.Name.empty()) return LoginFirst(std::move(action));
  Self self(this);
  UpdateScore([self, chain, action] {
    if (!self || !self->Current(chain)) return;
    self->GetMoreLeaderboard(action, true);
  });
}

// Restores name and country from the profile the service holds, within the chain Reset has just
// begun. If a request fails or the display name has no '|', the chain ends and `action` is not
// run.
void LeaderboardController::LoginFirst(std::function<void()> action) {
  const int chain = chain_;
  Self self(this);
  auto live = [self, chain] { return self && self->Current(chain); };
  Playfab::Login(
      [self, live, action] {
        if (!live()) return;
        Playfab::GetPlayerProfile(
            [self, live, action](const sdk::GetPlayerProfileResult& profile) {
              if (!live()) return;
              auto split = SplitDisplayName(profile.PlayerProfile.DisplayName);
              if (!split) return;
              LeaderboardData::UserInfoCurrent.Name = split->first;
              LeaderboardData::UserInfoCurrent.CountryCode = split->second;
              self->UpdateScore([self, live, action] {
                if (!live()) return;
                self->GetMoreLeaderboard(
                    [self, action] {
                      Debugger::Log("GetMoreLeaderboard done:");
                      // No check of `self` is needed: GetMoreLeaderboard runs this only after its
                      // own check of the object and the chain.
                      self->GetUserInfoCurrent();
                      Run(action);
                    },
                    true);
              });
            },
            nullptr);
      },
      nullptr);
}

// Posts to the world and the country statistic, but waits only for the country's answer. If that
// post fails, `action` does not run.
void LeaderboardController::UpdateScore(std::function<void()> action) {
  Playfab::UpdateScore(DataLDB::CurrentLevel(), std::string(kWorldStatistic), nullptr, nullptr);
  Playfab::UpdateScore(DataLDB::CurrentLevel(), LeaderboardData::UserInfoCurrent.CountryCode, std::move(action), nullptr);
}

void LeaderboardController::GetMoreLeaderboard(std::function<void()> action, bool needCleaer) {
  ++startPosition;
  if (needCleaer) LeaderboardData::UserInfos.clear();
  const std::string statistic =
      LeaderboardData::IsWorldTab ? std::string(kWorldStatistic) : LeaderboardData::UserInfoCurrent.CountryCode;
  const int chain = chain_;
  ++pagesOnTheWay_;
  Self self(this);
  // A page for an older chain (another tab, a reload) belongs to rows that are gone.
  auto arrived = [self, chain] {
    if (!self || !self->Current(chain)) return false;
    --self->pagesOnTheWay_;
    return true;
  };
  Playfab::GetLeaderboard(
      statistic, startPosition * Playfab::MaxResultsCount,
      [arrived, action](const sdk::GetLeaderboardResult& page) {
        if (!arrived()) return;
        // Entries whose display name has no '|' are skipped, so a page may add fewer rows than the
        // service returned.
        for (const sdk::PlayerLeaderboardEntry& entry : page.Leaderboard)
          if (auto row = MakeRow(entry)) LeaderboardData::UserInfos.push_back(std::move(*row));
        Run(action);
      },
      [arrived](const sdk::LeaderboardError& e) {
        arrived();
        Debugger::LogError("GetLeaderboard result error:" + e.Text());
      });
}

void LeaderboardController::GetUserInfoCurrent() {
  const std::string me = DataLDB::PlayerId();
  for (const LeaderboardUserInfo& row : LeaderboardData::UserInfos)
    if (!me.empty() && row.PlayerId == me) {
      LeaderboardData::UserInfoCurrent.Index = row.Index;
      return;
    }
  // One past a full page stands for "not among the loaded rows".
  LeaderboardData::UserInfoCurrent.Index = Playfab::MaxResultsCount + 1;
}

bool LeaderboardController::IsSignedIn() const { return !LeaderboardData::UserInfoCurrent.Name.empty(); }

void LeaderboardController::RecordClearedLevel(int levelNumber) { DataLDB::RecordClearedLevel(levelNumber); }

// Bars go first, so that blanks behind them are trimmed too: "| An|n " becomes "Ann". The length
// is counted in code points and cut at a byte offset, which keeps multi-byte characters whole.
std::string LeaderboardController::CleanName(std::string_view typed) {
  std::string name;
  for (char c : typed)
    if (c != '|') name += c;
  const auto first = name.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  name = name.substr(first, name.find_last_not_of(" \t\r\n") - first + 1);
  if (engine::TextLayout::CodePoints(name) > kMaxNameLength) {
    name.resize(engine::TextLayout::ByteOffset(name, kMaxNameLength));
    // The cut may end just behind a blank, so the end is trimmed again.
    name.erase(name.find_last_not_of(" \t\r\n") + 1);
  }
  return name;
}

std::optional<std::pair<std::string, std::string>> LeaderboardController::SplitDisplayName(std::string_view displayName) {
  // Splits at the last bar, so a name that itself holds one survives: "A|B|GB" gives "A|B" and
  // "GB".
  const auto bar = displayName.rfind('|');
  if (bar == std::string_view::npos) return std::nullopt;
  return std::pair{std::string(displayName.substr(0, bar)), std::string(displayName.substr(bar + 1))};
}

std::optional<LeaderboardUserInfo> LeaderboardController::MakeRow(const sdk::PlayerLeaderboardEntry& entry) {
  auto split = SplitDisplayName(entry.DisplayName);
  if (!split) return std::nullopt;
  LeaderboardUserInfo row;
  row.Name = std::move(split->first);
  row.CountryCode = std::move(split->second);
  // An unknown country, or no country list, still gives a row, only without a sprite assigned
  // here.
  if (const CountryResources* countries = ResourcesController::Country())
    if (const CountryData* country = countries->GetDataByCode(row.CountryCode)) row.Sprite = country->Sprite;
  row.PlayerId = entry.Profile.PlayerId;
  row.Stat = PlusOne(entry.StatValue);
  // The service counts positions from 0, so its first entry gets index 1.
  row.Index = PlusOne(entry.Position);
  return row;
}
