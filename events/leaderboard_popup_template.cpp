// "LeaderboardPopup": a panel of 600 x 900 in the middle of the screen with the title, the close
// button and the line about the service; online (bg1) the two tabs, the player's name and rank, the
// column heads, ten rows, the loading line and the page buttons; offline (bg2) only the offline text.

#include <string>

#include "engine/game_object.h"
#include "engine/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "events/leaderboard_item.h"
#include "events/leaderboard_layout.h"
#include "events/leaderboard_popup.h"
#include "events/leaderboard_tab.h"
#include "events/leaderboard_templates.h"
#include "scene/locale.h"

namespace L = LeaderboardLayout;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;

namespace {

constexpr Vector2 kPanel{600, 900};
constexpr Vector2 kRow{560, 50};
constexpr float kRowGap = 6;
// Rows are 50 + 6 = 56 apart, so row k is centred at 192 - 56k. The tenth is at -312 and ends at
// -337, just above the page buttons, whose upper edge is at -349. A larger row, gap or row count
// soon runs into them.
constexpr float kFirstRowY = 192;  // centre of the first row
// Columns of a row, from its centre.
constexpr float kRankX = -245, kFlagX = -185, kNameX = 0, kLevelX = 225;

// Hands the object back, so that a part can be created, hidden and stored in one expression.
GameObject* Shown(GameObject* go, bool on) {
  go->SetActive(on);
  return go;
}

// Builds one row with all its possible looks stacked in place: five backgrounds of the same size,
// of which only the normal one starts visible, and three medals on the spot of the rank number.
// Filling the row later only switches parts on and off. The backgrounds are created first so that
// the flag and the texts lie above them.
LeaderboardItem* MakeRow(GameObject* parent, int k) {
  GameObject* row = L::Rect("item" + std::to_string(k), parent, {0, kFirstRowY - k * (kRow.y + kRowGap)}, kRow);
  auto* item = row->AddComponent<LeaderboardItem>();
  item->backgroundNormal = L::AddImage(L::Fill("backgroundNormal", row), "lb_row")->gameObject();
  item->backgroundRank1 = Shown(L::AddImage(L::Fill("backgroundRank1", row), "lb_row_gold")->gameObject(), false);
  item->backgroundRank2 = Shown(L::AddImage(L::Fill("backgroundRank2", row), "lb_row_silver")->gameObject(), false);
  item->backgroundRank3 = Shown(L::AddImage(L::Fill("backgroundRank3", row), "lb_row_bronze")->gameObject(), false);
  item->backgroundCurrent = Shown(L::AddImage(L::Fill("backgroundCurrent", row), "lb_row_me")->gameObject(), false);
  item->index = L::Label("index", row, {kRankX, 0}, {64, 40}, "", 24, L::kTextLight);
  // The number r picks the object's name, the sprite and the field together: r = 2 makes "rank2"
  // with "lb_medal_2" and stores it in item->rank2. The conditional expression yields the field
  // itself, which is why it can stand on the left of the assignment.
  for (int r = 1; r <= 3; ++r) {
    GameObject* medal = Shown(L::AddImage(L::Rect("rank" + std::to_string(r), row, {kRankX, 0}, {40, 40}),
                                          "lb_medal_" + std::to_string(r))->gameObject(), false);
    (r == 1 ? item->rank1 : r == 2 ? item->rank2 : item->rank3) = medal;
  }
  item->flag = L::AddImage(L::Rect("flag", row, {kFlagX, 0}, {45, 30}), "");
  item->name = L::Label("name", row, {kNameX, 0}, {300, 40}, "", 24, L::kTextLight, TextAnchor::MiddleLeft);
  item->level = L::Label("level", row, {kLevelX, 0}, {90, 40}, "", 24, L::kTitle);
  // The row stays hidden until FillData has a player for it.
  row->SetActive(false);
  return item;
}

// The active argument only picks the sprite the tab starts with. Later changes go through
// LeaderboardTab, which needs the image and both sprite names set here.
LeaderboardTab* MakeTab(std::string name, GameObject* parent, Vector2 pos, const std::string& text, bool active) {
  engine::Button* button = L::MakeButton(std::move(name), parent, pos, {260, 64}, active ? "lb_tab_on" : "lb_tab_off",
                                         text, 28, L::kTextLight);
  auto* tab = button->gameObject()->AddComponent<LeaderboardTab>();
  tab->image = button->gameObject()->GetComponent<engine::Image>();
  tab->spriteActive = "lb_tab_on";
  tab->spriteDeactive = "lb_tab_off";
  return tab;
}

}  // namespace

// Stores a builder that makes two sibling backgrounds, one for each connection state, inside one
// container. LeaderboardPopup::Reset shows one and hides the other, so whatever must be seen in
// both states belongs directly in the container.
void RegisterLeaderboardPopupTemplate() {
  engine::Resources::RegisterTemplate(std::string(kLeaderboardPopupTemplate), [](GameObject& root) {
    root.AddComponent<engine::RectTransform>()->StretchToParent();
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::CanvasGroup>();
    auto* popup = root.AddComponent<LeaderboardPopup>();
    // The button handlers below capture this reference and test it before each call.
    engine::Ref<LeaderboardPopup> self(popup);

    GameObject* box = L::Rect("container", &root, {0, 0}, kPanel);
    popup->container = box;

    // Offline: the panel and one message.
    GameObject* bg2 = L::Fill("bg2", box);
    L::AddImage(bg2, "lb_panel_offline");
    L::Label("offline", bg2, {0, 20}, {500, 200}, Locale::GetString("lb_offline"), 32, L::kTextLight);
    bg2->SetActive(false);
    popup->bg2 = bg2;

    // Online.
    GameObject* bg1 = L::Fill("bg1", box);
    L::AddImage(bg1, "lb_panel");
    // The world tab starts lit to match BeforeShow, which sets IsWorldTab to true but leaves the
    // tab images alone. If the country tab started lit, the first opening would show the wrong
    // one.
    popup->worldTab = MakeTab("worldTab", bg1, {-140, 330}, Locale::GetString("lb_world"), true);
    popup->countryTab = MakeTab("countryTab", bg1, {140, 330}, Locale::GetString("lb_country"), false);
    L::OnClick(popup->worldTab->gameObject()->GetComponent<engine::Button>(), [self] {
      if (self) self->OnClickWorldTab();
    });
    L::OnClick(popup->countryTab->gameObject()->GetComponent<engine::Button>(), [self] {
      if (self) self->OnClickCountryTab();
    });
    popup->name = L::Label("name", bg1, {-120, 268}, {300, 40}, "", 28, L::kTextLight, TextAnchor::MiddleLeft);
    popup->rank = L::Label("rank", bg1, {140, 268}, {240, 40}, "", 28, L::kTitle, TextAnchor::MiddleRight);
    L::Label("headRank", bg1, {kRankX, 228}, {64, 28}, Locale::GetString("lb_head_rank"), 20, L::kTextDim);
    // The head is narrower than the name column, so it is moved left by 50: its left edge is -50 -
    // 100 = -150, the same as that of the names, 0 - 150.
    L::Label("headName", bg1, {kNameX - 50, 228}, {200, 28}, Locale::GetString("lb_head_player"), 20, L::kTextDim,
             TextAnchor::MiddleLeft);
    L::Label("headLevel", bg1, {kLevelX, 228}, {120, 28}, Locale::GetString("lb_head_level"), 20, L::kTextDim);
    // The rows have a parent of their own so that Reset can hide them all at once. The loading
    // line is its sibling, not its child, and can therefore be seen while the rows are hidden.
    GameObject* content = L::Fill("content", bg1);
    // The order matters: FillData puts the k-th row of a page into leaderboardItems[k], so the
    // list has to run from top to bottom. Both loops rest on kRowsPerPage.
    for (int k = 0; k < LeaderboardPopup::kRowsPerPage; ++k) popup->leaderboardItems.emplace_back(MakeRow(content, k));
    popup->content = content;
    GameObject* loading = L::Label("loading", bg1, {0, -60}, {400, 60}, Locale::GetString("lb_loading"), 32,
                                   L::kTextDim)->gameObject();
    loading->SetActive(false);
    popup->loading = loading;
    engine::Button* previous =
        L::MakeButton("previousButton", bg1, {-200, -381}, {140, 64}, "lb_button_blue", "<", 36, L::kTextLight);
    engine::Button* next = L::MakeButton("nextButton", bg1, {200, -381}, {140, 64}, "lb_button_blue", ">", 36, L::kTextLight);
    L::OnClick(previous, [self] {
      if (self) self->OnClickPreviousButton();
    });
    L::OnClick(next, [self] {
      if (self) self->OnClickNextButton();
    });
    // Both page buttons start hidden, and ResetButton decides once rows are there.
    previous->gameObject()->SetActive(false);
    next->gameObject()->SetActive(false);
    popup->previousButton = previous->gameObject();
    popup->nextButton = next->gameObject();
    popup->bg1 = bg1;

    // Over both.
    L::Label("title", box, {0, 405}, {440, 60}, Locale::GetString("lb_title"), 40, L::kTitle);
    // The close button hangs on the container and not on bg1, so the popup can also be closed
    // while offline.
    L::OnClick(L::MakeButton("btnClose", box, {260, 410}, {64, 64}, "lb_close", "", 0, L::kTextLight), [self] {
      if (self) self->Close();
    });
    popup->serviceNote = L::Label("serviceNote", box, {0, -428}, {540, 28}, "", 18, L::kTextDim);
  });
}
