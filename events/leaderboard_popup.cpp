/*
 * Shows the ranking held in LeaderboardData, one page at a time. Opening the popup and switching
 * tabs both go through Reset, which picks the offline or online background and, when online, waits
 * for the controller before ResetContent returns to page 0 and fills the header and rows. FillData
 * maps the current page onto the row views and asks for more rows once the last loaded page is on
 * screen. The chosen tab and the loaded rows are shared static state, so they outlive a single
 * opening.
 */
#include "events/leaderboard_popup.h"

#include <string>

#include "engine/game_object.h"
#include "engine/ui/text.h"
#include "events/leaderboard_controller.h"
#include "events/leaderboard_data.h"
#include "events/leaderboard_item.h"
#include "events/leaderboard_tab.h"
#include "events/playfab.h"
#include "events/ultil_lb.h"
#include "scene/locale.h"

namespace {

// Replaces only the first occurrence of each placeholder. The second search runs over the text
// with a already inserted, so a must not contain "{1}" itself.
std::string Format(std::string format, const std::string& a, const std::string& b) {
  if (auto at = format.find("{0}"); at != std::string::npos) format.replace(at, 3, a);
  if (auto at = format.find("{1}"); at != std::string::npos) format.replace(at, 3, b);
  return format;
}

}  // namespace

std::string LeaderboardPopup::RankText(bool worldTab, int index) {
  const std::string word = Locale::GetString(worldTab ? "world_rank" : "country_rank");
  if (index > Playfab::MaxResultsCount) return Format("{0}: +{1}", word, std::to_string(Playfab::MaxResultsCount));
  return Format("{0}: {1}", word, std::to_string(index));
}

void LeaderboardPopup::BeforeShow() {
  Popup::BeforeShow();
  LeaderboardData::IsWorldTab = true;  // the tab images stay as they were
  // Hides the rows of the previous opening, which would otherwise be there until new data arrives.
  for (const auto& item : leaderboardItems)
    if (item) item->gameObject()->SetActive(false);
  if (serviceNote) serviceNote->SetText(UltilLB::ServiceNote());
  Reset();
}

void LeaderboardPopup::BeforeDismiss() {
  Popup::BeforeDismiss();
  if (LeaderboardController* c = LeaderboardController::Instance()) UltilLB::SetActive(c->curtain, false);
}

void LeaderboardPopup::Reset() {
  if (UltilLB::NotInternet()) {
    UltilLB::SetActive(bg1, false);
    UltilLB::SetActive(bg2, true);
    return;
  }
  UltilLB::SetActive(bg1, true);
  UltilLB::SetActive(bg2, false);
  // The loading line and the rows swap places here and swap back only in the callback, so old rows
  // are not shown under a newly chosen tab.
  UltilLB::SetActive(loading, true);
  UltilLB::SetActive(content, false);
  LeaderboardController* controller = LeaderboardController::Instance();
  if (!controller) return;
  engine::Ref<LeaderboardPopup> self(this);
  controller->Reset([self] {
    if (!self) return;
    UltilLB::SetActive(self->loading, false);
    UltilLB::SetActive(self->content, true);
    self->ResetContent();
  });
}

void LeaderboardPopup::ResetContent() {
  page = 0;
  if (LeaderboardController* c = LeaderboardController::Instance()) c->GetUserInfoCurrent();
  const LeaderboardUserInfo& me = LeaderboardData::UserInfoCurrent;
  if (name) name->SetText(me.Name);
  if (rank) rank->SetText(RankText(LeaderboardData::IsWorldTab, me.Index));
  FillData();
}

void LeaderboardPopup::FillData() {
  const auto& rows = LeaderboardData::UserInfos;
  for (size_t k = 0; k < leaderboardItems.size(); ++k) {
    LeaderboardItem* view = leaderboardItems[k].get();
    if (!view) continue;
    view->gameObject()->SetActive(false);
    // On page 2 the view k = 3 shows row 2 * 10 + 3 = 23. With 25 rows loaded, views 0 to 4 are
    // filled and 5 to 9 stay hidden.
    const size_t row = static_cast<size_t>(page) * kRowsPerPage + k;
    if (row < rows.size()) {
      view->Init(rows[row]);
      view->gameObject()->SetActive(true);
    } else {
      UltilLB::SetActive(nextButton, false);
    }
  }
  ResetButton();
  LeaderboardController* controller = LeaderboardController::Instance();
  // One page at a time: pages that came back out of order would be appended out of order.
  if (controller && static_cast<size_t>(page) * kRowsPerPage + kRowsPerPage >= rows.size() && !controller->IsFetching()) {
    // With 100 rows loaded, page 8 ends at 90 and asks for nothing, while page 9 ends at 100 and
    // fetches. The callback refreshes the buttons only, because the views keep their rows until
    // the page is turned.
    engine::Ref<LeaderboardPopup> self(this);
    controller->GetMoreLeaderboard(
        [self] {
          if (self) self->ResetButton();
        },
        false);
  }
}

void LeaderboardPopup::ResetButton() {
  const size_t loaded = LeaderboardData::UserInfos.size();
  UltilLB::SetActive(previousButton, page > 0);
  // Needs at least one row beyond this page: on page 0, 10 loaded rows hide the button and 11 show
  // it.
  UltilLB::SetActive(nextButton, static_cast<size_t>(page) * kRowsPerPage + kRowsPerPage < loaded);
}

void LeaderboardPopup::OnClickNextButton() {
  // There is no upper check here; the page stays in range because ResetButton shows the button
  // only when a further row is loaded.
  ++page;
  FillData();
}

void LeaderboardPopup::OnClickPreviousButton() {
  if (page > 0) --page;
  FillData();
}

void LeaderboardPopup::OnClickWorldTab() {
  if (LeaderboardData::IsWorldTab) return;
  // The flag has to change before Reset, which loads and labels the ranking by it.
  LeaderboardData::IsWorldTab = true;
  if (worldTab) worldTab->SetActive(true);
  if (countryTab) countryTab->SetActive(false);
  Reset();
}

void LeaderboardPopup::OnClickCountryTab() {
  if (!LeaderboardData::IsWorldTab) return;
  LeaderboardData::IsWorldTab = false;
  if (worldTab) worldTab->SetActive(false);
  if (countryTab) countryTab->SetActive(true);
  Reset();
}
