#include "screens/reward_buttons.h"

#include <any>

#include "platform/hf_sound_helper.h"
#include "scene/locale.h"
#include "scene/scene.h"
#include "puzzle/quest_helper.h"
#include "screens/challenge_helper.h"
#include "screens/weekend_quest_popups.h"
#include "screens/daily_popup.h"
#include "screens/free_coins_popup.h"
#include "screens/lucky_spin_popup.h"
#include "screens/popup_layout.h"
#include "screens/view_refs.h"

namespace {

constexpr engine::Vector2 kButtonPixels{196, 72};
constexpr float kSpacing = 4.25f;
constexpr engine::Vector2 kEventButtonPixels{230, 64};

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
  float x = -kSpacing;
  for (const auto& kind : kinds) {
    TextButtonHandler* button = popup_layout::AddButton(*row, kind.name, Locale::GetString(kind.key), {x, 0, 0},
                                                        kButtonPixels, 0.42f, row, kind.method);
    if (button && std::string_view(kind.name) == "btn_daily") buttons->daily = button->gameObject();
    x += kSpacing;
  }
  if (TextButtonHandler* button = popup_layout::AddButton(*row, "btn_challenge", Locale::GetString("challenge_title"),
                                                          {-kSpacing / 2, -1.6f, 0}, kEventButtonPixels, 0.42f, row,
                                                          "OnClickChallenge"))
    buttons->challenge = button->gameObject();
  if (TextButtonHandler* button = popup_layout::AddButton(*row, "btn_quest", Locale::GetString("quest_title"),
                                                          {kSpacing / 2, -1.6f, 0}, kEventButtonPixels, 0.42f, row,
                                                          "OnClickQuest"))
    buttons->quest = button->gameObject();
  buttons->Refresh();
  return buttons;
}

RewardButtons::RewardButtons() {
  RegisterMessage("OnClickLuckySpin", [this](const std::any&) { OnClickLuckySpin(); });
  RegisterMessage("OnClickDaily", [this](const std::any&) { OnClickDaily(); });
  RegisterMessage("OnClickFreeCoins", [this](const std::any&) { OnClickFreeCoins(); });
  RegisterMessage("OnClickChallenge", [this](const std::any&) { OnClickChallenge(); });
  RegisterMessage("OnClickQuest", [this](const std::any&) { OnClickQuest(); });
}

void RewardButtons::OnEnable() { Refresh(); }

void RewardButtons::Refresh() {
  view_refs::Show(daily, DailyPopupHandler::IsRewardDue());
  view_refs::Show(challenge, ChallengeHelper::IsShowWeekdaysQuest());
  view_refs::Show(quest, QuestHelper::IsShowWeekendQuest());
}

void RewardButtons::OnClickLuckySpin() {
  Hollyfen::HFSoundHelper::Play("common_button");
  Scene::QueuePopup(LuckySpinPopupHandler::kName);
}

void RewardButtons::OnClickDaily() {
  Hollyfen::HFSoundHelper::Play("common_button");
  if (!DailyPopupHandler::IsRewardDue()) return Refresh();
  engine::Ref<RewardButtons> self(this);
  Scene::QueuePopup(DailyPopupHandler::kName, {}, [self](const std::any&) {
    if (RewardButtons* buttons = self.get()) buttons->Refresh();
  });
}

void RewardButtons::OnClickFreeCoins() {
  Hollyfen::HFSoundHelper::Play("common_button");
  Scene::QueuePopup(FreeCoinsPopupHandler::kName);
}

void RewardButtons::OnClickChallenge() {
  Hollyfen::HFSoundHelper::Play("common_button");
  if (!ChallengeHelper::IsShowWeekdaysQuest()) return Refresh();
  Scene::ChangeTo("ChallengeScene", false);
}

void RewardButtons::OnClickQuest() {
  Hollyfen::HFSoundHelper::Play("common_button");
  if (!QuestHelper::IsShowWeekendQuest()) return Refresh();
  Scene::QueuePopup("WeekendQuestPopup", WEEKEND_QUEST_TYPE::ALL);
}
