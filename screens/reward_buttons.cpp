/*
 * Builds a row of three buttons and queues the matching popup when one is tapped. Each button
 * sends a message name to the row, where the constructor has tied that name to a click method. The
 * daily button's visibility follows DailyPopupHandler::IsRewardDue, asked again on enable, on a
 * tap that comes too late and after the daily popup closes.
 */
#include "screens/reward_buttons.h"

#include <any>

#include "platform/hf_sound_helper.h"
#include "scene/locale.h"
#include "scene/scene.h"
#include "screens/daily_popup.h"
#include "screens/free_coins_popup.h"
#include "screens/lucky_spin_popup.h"
#include "screens/popup_layout.h"
#include "screens/view_refs.h"

namespace {

constexpr engine::Vector2 kButtonPixels{196, 72};
constexpr float kSpacing = 4.25f;

}  // namespace

RewardButtons* RewardButtons::AddTo(engine::GameObject& screen, engine::Vector3 at) {
  engine::GameObject* row = engine::GameObject::Create("rewardButtons", &screen);
  row->transform().SetLocalPosition(at);
  auto* buttons = row->AddComponent<RewardButtons>();
  const struct {
    const char* name;
    const char* key;
    const char* method;
  } kinds[] = {{"btn_luckyspin", "spin_title", "OnClickLuckySpin"},
               {"btn_daily", "daily_title", "OnClickDaily"},
               {"btn_freecoins", "free_coins_title", "OnClickFreeCoins"}};
  // Starting one spacing to the left centres the three buttons: x is -4.25, 0 and 4.25.
  float x = -kSpacing;
  for (const auto& kind : kinds) {
    TextButtonHandler* button = popup_layout::AddButton(*row, kind.name, Locale::GetString(kind.key), {x, 0, 0},
                                                        kButtonPixels, 0.42f, row, kind.method);
    // The string_view makes this a comparison of text; two plain char pointers would compare
    // addresses.
    if (button && std::string_view(kind.name) == "btn_daily") buttons->daily = button->gameObject();
    x += kSpacing;
  }
  // Needed although OnEnable refreshes too: daily is only set in the loop above, after the
  // component was added.
  buttons->Refresh();
  return buttons;
}

RewardButtons::RewardButtons() {
  RegisterMessage("OnClickLuckySpin", [this](const std::any&) { OnClickLuckySpin(); });
  RegisterMessage("OnClickDaily", [this](const std::any&) { OnClickDaily(); });
  RegisterMessage("OnClickFreeCoins", [this](const std::any&) { OnClickFreeCoins(); });
}

void RewardButtons::OnEnable() { Refresh(); }

void RewardButtons::Refresh() { view_refs::Show(daily, DailyPopupHandler::IsRewardDue()); }

void RewardButtons::OnClickLuckySpin() {
  Hollyfen::HFSoundHelper::Play("common_button");
  Scene::QueuePopup(LuckySpinPopupHandler::kName);
}

void RewardButtons::OnClickDaily() {
  Hollyfen::HFSoundHelper::Play("common_button");
  // The reward may have been taken since the button was last refreshed; then the tap only hides
  // it.
  if (!DailyPopupHandler::IsRewardDue()) return Refresh();
  // The popup can outlast this row, so the callback holds a Ref and does nothing once the row is
  // gone.
  engine::Ref<RewardButtons> self(this);
  Scene::QueuePopup(DailyPopupHandler::kName, {}, [self](const std::any&) {
    if (RewardButtons* buttons = self.get()) buttons->Refresh();
  });
}

void RewardButtons::OnClickFreeCoins() {
  Hollyfen::HFSoundHelper::Play("common_button");
  Scene::QueuePopup(FreeCoinsPopupHandler::kName);
}
