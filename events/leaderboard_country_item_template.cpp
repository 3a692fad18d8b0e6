// "LeaderboardCountryItem": one country of the login popup's list, a row of 440 x 56 with the flag on
// the left and the name beside it; tapping it chooses the country.

#include "engine/game_object.h"
#include "engine/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "events/leaderboard_country_item.h"
#include "events/leaderboard_layout.h"
#include "events/leaderboard_templates.h"

namespace L = LeaderboardLayout;

void RegisterLeaderboardCountryItemTemplate() {
  engine::Resources::RegisterTemplate(std::string(kLeaderboardCountryItemTemplate), [](engine::GameObject& root) {
    auto* rt = root.AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({440, 56});
    L::AddImage(&root, "lb_row");
    auto* button = root.AddComponent<engine::Button>();
    auto* item = root.AddComponent<LeaderboardCountryItem>();
    item->flag = L::AddImage(L::Rect("flag", &root, {-180, 0}, {48, 32}), "");
    item->flag->SetRaycastTarget(false);
    item->countryName = L::Label("name", &root, {40, 0}, {340, 44}, "", 26, L::kTextLight, engine::TextAnchor::MiddleLeft);
    L::OnClick(button, [item = engine::Ref<LeaderboardCountryItem>(item)] {
      if (item) item->OnClick();
    });
  });
}
