#pragma once
// The leaderboard: the world ranking or the ranking of the player's country, ten rows a page, with the
// player's own name and rank; offline it shows only the offline background. Every (re)load signs the
// player in (first time in the run) or uploads the level, then fetches the first page; turning to the
// last loaded page fetches the next one.

#include <vector>

#include "engine/ref.h"
#include "events/popup.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class LeaderboardItem;
class LeaderboardTab;

class LeaderboardPopup : public Popup {
 public:
  static constexpr int kRowsPerPage = 10;

  engine::Ref<engine::GameObject> bg1;  // online
  engine::Ref<engine::GameObject> bg2;  // offline
  engine::Ref<LeaderboardTab> worldTab, countryTab;
  engine::Ref<engine::Text> name, rank;
  engine::Ref<engine::GameObject> previousButton, nextButton;
  std::vector<engine::Ref<LeaderboardItem>> leaderboardItems;
  engine::Ref<engine::GameObject> loading;
  engine::Ref<engine::GameObject> content;
  // Where the service stands, in a line at the bottom.
  engine::Ref<engine::Text> serviceNote;
  int page = 0;

  void BeforeShow() override;
  void BeforeDismiss() override;

  void Reset();
  void ResetContent();
  void FillData();
  void ResetButton();

  void OnClickNextButton();
  void OnClickPreviousButton();
  void OnClickWorldTab();
  void OnClickCountryTab();

  // The rank line: "{0}: {1}" with the tab's word and the rank, "{0}: +{1}" with 100 beyond the first 100.
  static std::string RankText(bool worldTab, int index);
};
