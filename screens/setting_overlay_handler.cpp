/*
 * Runs the overlay of counters and buttons around the level map. Entering it resets the slide,
 * fills the labels, rebuilds the left column and queues the popups that are due; after that,
 * button messages, countdown routines and closing popups drive it. The column is kept in
 * leftPopups, whose order gives the rows, and SetPositionLeftPopups turns it into positions. It
 * also stores those positions as the items' homes, which Awake first records and from which the
 * slide computes its targets. Changes to the column must therefore be followed by a new layout.
 */
#include "screens/setting_overlay_handler.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "data/data_container.h"
#include "data/root.h"
#include "data/weekend_quests.h"
#include "engine/engine.h"
#include "engine/player_prefs.h"
#include "engine/time.h"
#include "engine/tween/tween.h"
#include "platform/debugger.h"
#include "platform/hf_sound_helper.h"
#include "platform/wallet.h"
#include "puzzle/quest_helper.h"
#include "scene/director.h"
#include "scene/fernly_banner_anchor.h"
#include "scene/locale.h"
#include "scene/scene.h"
#include "scene/scene_params.h"
#include "screens/challenge_alert_popups.h"
#include "screens/challenge_helper.h"
#include "screens/countdown.h"
#include "screens/game_popup_handler.h"
#include "screens/leaderboard_entry.h"
#include "screens/level_scene_handler.h"
#include "screens/timed_offer_schedule.h"
#include "screens/view_refs.h"
#include "screens/weekend_quest_popups.h"

using engine::GameObject;
using engine::Ref;
using Hollyfen::Debugger;
using view_refs::Write;

namespace {

// Null is taken as "no data loaded" by the methods here: the star count reads 0, the spin stays
// locked and the level button hides.
Data::Root* Root() { return Data::DataContainer<Data::Root>::Data(); }

}  // namespace

void SettingOverlayHandler::PlayButtonSound() { Hollyfen::HFSoundHelper::Play(Hollyfen::HFSoundHelper::buttonClipName); }

SettingOverlayHandler::SettingOverlayHandler() {
  RegisterHandlerMessages(this);
  RegisterMessage("HideOverlay", [this](const std::any&) { HideOverlay(); });
  // Message names as the buttons send them, paired with their methods. The table is local to the
  // constructor, so the closures below hold their own copy of the member pointer.
  const std::pair<const char*, void (SettingOverlayHandler::*)()> buttons[] = {
      {"OnClickStore", &SettingOverlayHandler::OnClickStore},
      {"OnClickLeaderBoard", &SettingOverlayHandler::OnClickLeaderBoard},
      {"OnClickSetting", &SettingOverlayHandler::OnClickSetting},
      {"OnClickLuckySpin", &SettingOverlayHandler::OnClickLuckySpin},
      {"OnClickWeekendQuest", &SettingOverlayHandler::OnClickWeekendQuest},
      {"OnClickChallenge", &SettingOverlayHandler::OnClickChallenge},
      {"OnClickLevelButton", &SettingOverlayHandler::OnClickLevelButton},
      {"OnClickSpecialOffer", &SettingOverlayHandler::OnClickSpecialOffer},
      {"OnClickHolidayPack", &SettingOverlayHandler::OnClickHolidayPack},
      {"OnClickWeekendSale", &SettingOverlayHandler::OnClickWeekendSale},
  };
  for (const auto& [message, method] : buttons)
    RegisterMessage(message, [this, method = method](const std::any&) { (this->*method)(); });
}

// Records the home positions before any slide has moved the items. An unset item still gets an
// entry, a zero vector, so that index i means the same item in both lists.
void SettingOverlayHandler::Awake() {
  orgRightItemPos.clear();
  orgLeftItemPos.clear();
  for (const auto& item : rightItem) orgRightItemPos.push_back(item ? item->transform().localPosition() : engine::Vector3{});
  for (const auto& item : leftItem) orgLeftItemPos.push_back(item ? item->transform().localPosition() : engine::Vector3{});
}

// ----- entry and exit -----

void SettingOverlayHandler::OnEnterUIOveray(const std::any&) {
  FernlyBannerAnchor::SetBottomPosition(bottom.get());
  // A slide cut short by leaving must end before SetItemPosition puts the items home, or it would
  // go on moving them.
  seq.Kill();
  hideTime = 0;
  isHide = false;
  // The Set methods below add the buttons that are due again, so the column starts empty.
  leftPopups.clear();
  SetText();
  SetStarCount();
  SetItemPosition();
  // Popups are queued in this order: the spin, the offers, the quest, the challenge.
  SetLuckySpin();
  SetSpecialOffer(true);
  SetWeekendSalePopup();
  SetQuestPopup();
  SetChallengePopup();
  // The quest and challenge steps return before their own layout when their event is off, so the
  // finished column is laid out once more here.
  SetPositionLeftPopups();
  coins_.label = coincount;
  coins_.Subscribe();
  SetLvlTxt();
}

void SettingOverlayHandler::OnLeaveUIOveray() {
  coins_.Unsubscribe();
  for (const char* routine :
       {"CoStartSpecialOfferTimer", "CoStartHolidayPackTimer", "CoWeekendQuestTimer", "CoStartWeekendSaleTimer"})
    StopRoutine(routine);
}

// ----- counters -----

void SettingOverlayHandler::SetText() { Write(coincount, CoinCountLabel::Format(Hollyfen::Wallet::GetItemCount("coin"))); }

void SettingOverlayHandler::SetStarCount() {
  Data::Root* root = Root();
  Write(starcount, CoinCountLabel::Format(root ? root->StarCount() : 0));
}

// Puts the items home at once, without a tween. The second bound covers unequal lists: before
// Awake the home lists are empty and nothing moves.
void SettingOverlayHandler::SetItemPosition() {
  for (size_t i = 0; i < rightItem.size() && i < orgRightItemPos.size(); ++i)
    if (GameObject* item = rightItem[i].get()) item->transform().SetLocalPosition(orgRightItemPos[i]);
  for (size_t i = 0; i < leftItem.size() && i < orgLeftItemPos.size(); ++i)
    if (GameObject* item = leftItem[i].get()) item->transform().SetLocalPosition(orgLeftItemPos[i]);
}

// ----- the lucky spin -----

void SettingOverlayHandler::SetLuckySpin() {
  // Also runs when the spin's popup closes, so a countdown may still be going; stopping it leaves
  // one routine writing the label.
  StopRoutine("CoStartTimer");
  Data::Root* root = Root();
  // The size is tested before the index is used: a first package with too few levels, like missing
  // data, keeps the spin locked.
  const bool unlocked = root && !root->packages.empty() &&
                        static_cast<int>(root->packages.front()->levels.size()) > kSpinUnlockLevel &&
                        root->packages.front()->levels[kSpinUnlockLevel]->record().isClear;
  if (unlocked) {
    StartRoutine("CoStartTimer", CoStartTimer());
    view_refs::Show(luckySpinLockSprite, false);
  } else {
    view_refs::Show(luckySpinLockSprite, true);
    Write(luckySpinText, Locale::GetString("spin_locked"));
  }
  // Switches the button's collider with the lock, so a locked spin takes no taps.
  if (engine::BoxCollider* area = luckySpin.get()) area->SetEnabled(unlocked);
}

// Time already past is shown as "00:00:00"; one hour, two minutes and three seconds left give
// "01:02:03".
std::string SettingOverlayHandler::SpinCountdownText(engine::TimeSpan left) {
  if (left < engine::TimeSpan::Zero()) left = engine::TimeSpan::Zero();
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", left.Hours(), left.Minutes(), left.Seconds());
  return text;
}

engine::Routine SettingOverlayHandler::CoStartTimer() {
  // The next spin time, written by the spin's popup. A missing key reads as empty text, which counts
  // as due like every text that does not parse.
  const engine::DateTime end =
      TimedOfferSchedule::Parse(engine::PlayerPrefs::GetString(LuckySpinPopupHandler::kRewardTimeKey, ""));
  // Run writes the label until the end time; the lines after the co_await wait for that.
  engine::Routine count = Countdown::Run(luckySpinText, end, &SpinCountdownText);
  co_await std::move(count);
  Write(luckySpinText, Locale::GetString("spin_ready"));
  // By itself at most once a run, and not once the player has opened it in this run.
  if (Director::isOpenSpin || Scene::IsPopupOpen(kLuckySpinPopup) || !HasPopup(kLuckySpinPopup)) co_return;
  // Set before the popup is queued. Closing it calls SetLuckySpin, which starts this routine
  // again, and the flag then makes it stop after writing the "ready" text instead of opening the
  // popup a second time.
  Director::isOpenSpin = true;
  QueuePopup(kLuckySpinPopup, {}, [](SettingOverlayHandler& overlay, const std::any&) { overlay.SetLuckySpin(); });
}

// ----- the weekend quest -----

void SettingOverlayHandler::SetQuestPopup() {
  QuestHelper::Init();
  // Taken out of the column first, so the early returns below leave the button hidden, even if an
  // earlier pass had shown it.
  HideFromColumn(weekendQuest);
  if (!QuestHelper::IsShowWeekendQuest()) return;
  const Data::WeekendQuests* quests = QuestHelper::GetEvent();
  if (quests && !quests->collectBlocks.empty())
    if (engine::SpriteRenderer* icon = collectIcon.get()) {
      // The first collect block picks the icon; the object takes the sprite's name as well.
      const Data::CollectBlock& block = quests->collectBlocks.front();
      const std::string sprite = QuestHelper::GetSpriteName(block.blockNumber, block.color);
      icon->gameObject()->SetName(sprite);
      icon->SetSprite(sprite);
    }
  const int stage = QuestHelper::GetQuestNumber();
  // From stage 3 on, the button stays hidden and no countdown starts; a waiting reward still
  // brings up the alert.
  if (stage >= 3) {
    if (QuestHelper::HasReward())
      QueuePopup(kWeekendQuestAlertPopup, WEEKEND_QUEST_ALERT_TYPE::QUEST_COMPLETE, nullptr);
    SetPositionLeftPopups();
    return;
  }
  ShowInColumn(weekendQuest, false);
  StartTimer("CoWeekendQuestTimer", weekendQuestText, QuestHelper::GetWeekendEndDate(),
             &SettingOverlayHandler::OnWeekendQuestEnded);
  // The goal of the current stage, or 0 without an event or with a stage outside its list. With 4
  // collected and quantities 10, 20 and 30, stage 1 reads "4/20".
  const int quantity = quests && stage >= 0 && stage < static_cast<int>(quests->quests.size())
                           ? quests->quests[static_cast<size_t>(stage)].quantity
                           : 0;
  Write(weekendCollect, std::to_string(QuestHelper::GetCollectCount()) + "/" + std::to_string(quantity));
  // With the alert already on screen, no further quest popup is queued behind it.
  if (Scene::IsPopupOpen(kWeekendQuestAlertPopup)) return;
  if (QuestHelper::IsNewWeekendQuest()) {
    QuestHelper::ShownNewWeekendQuest();
    QueuePopup(kWeekendQuestPopup, WEEKEND_QUEST_TYPE::UNIT, nullptr);
  } else if (QuestHelper::HasReward()) {
    // The alert is queued first and the quest popup follows it, unless the quest's rewards have
    // all been received.
    QueuePopup(kWeekendQuestAlertPopup, WEEKEND_QUEST_ALERT_TYPE::QUEST_COMPLETE, nullptr);
    if (!QuestHelper::IsGetWeekendQuestAllReward()) QueuePopup(kWeekendQuestPopup, WEEKEND_QUEST_TYPE::UNIT, nullptr);
  }
  SetPositionLeftPopups();
}

// End step of the quest's countdown. In a column of special offer, quest and challenge, removing
// the quest moves the challenge from row 2 to row 1, which is why the layout must follow.
void SettingOverlayHandler::OnWeekendQuestEnded() {
  Write(weekendQuestText, "00:00:00");
  HideFromColumn(weekendQuest);
  SetPositionLeftPopups();
}

// ----- the weekday challenge -----

void SettingOverlayHandler::SetChallengePopup() {
  ChallengeHelper::Init();
  HideFromColumn(challenge);
  if (!ChallengeHelper::IsShowWeekdaysQuest()) return;
  // A second condition beside the one above. When it fails, the button stays out of the column,
  // but the column is still laid out.
  if (ChallengeHelper::GetIsShowWeekdaysQuest()) {
    if (ChallengeHelper::IsNewWeekdaysQuest()) {
      ChallengeHelper::ShownNewWeekdaysQuest();
      QueuePopup(kChallengeAlertPopup, CHALLENGE_ALERT_TYPE::START, [](SettingOverlayHandler&, const std::any& result) {
        // The pointer form of any_cast gives null for an empty result or one of another type, so a
        // popup closed without a choice changes nothing.
        const auto* choice = std::any_cast<CHALLENGE_ALERT_RESULT>(&result);
        if (!choice || *choice != CHALLENGE_ALERT_RESULT::PLAY) return;
        if (Scene::FindScene(kChallengeScene))
          Scene::ChangeTo(std::string(kChallengeScene), false);
        else
          Debugger::Log("SettingOverlayHandler : no \"" + std::string(kChallengeScene) + "\" to change to");
      });
    }
    // Shown whether or not the start alert was queued, so the challenge can also be entered later
    // from its button.
    ShowInColumn(challenge, false);
    StartTimer("CoChallengeTimer", challengeTime, ChallengeHelper::GetWeekdaysEndDate(),
               &SettingOverlayHandler::OnChallengeEnded);
  }
  SetPositionLeftPopups();
}

void SettingOverlayHandler::OnChallengeEnded() {
  Write(challengeTime, "00:00:00");
  HideFromColumn(challenge);
  SetPositionLeftPopups();
}

// ----- the left column -----

void SettingOverlayHandler::ShowInColumn(const Ref<GameObject>& button, bool atHead) {
  if (!button) return;
  view_refs::Show(button, true);
  // A button already in the column keeps its row, even when the head was asked for.
  if (std::find(leftPopups.begin(), leftPopups.end(), button) != leftPopups.end()) return;
  leftPopups.insert(atHead ? leftPopups.begin() : leftPopups.end(), button);
}

// Harmless for a button that is not in the column. The remaining buttons keep their places until
// SetPositionLeftPopups runs.
void SettingOverlayHandler::HideFromColumn(const Ref<GameObject>& button) {
  view_refs::Show(button, false);
  std::erase(leftPopups, button);
}

// Row i lies i steps below the top: the third button, i = 2, sits at kColumnTop - 2 x kColumnStep.
void SettingOverlayHandler::SetPositionLeftPopups() {
  const std::pair<const Ref<GameObject>*, int> slots[] = {{&specialOffer, kSpecialOfferSlot},
                                                          {&holidayPack, kHolidayPackSlot},
                                                          {&weekendQuest, kWeekendQuestSlot},
                                                          {&challenge, kChallengeSlot}};
  for (size_t i = 0; i < leftPopups.size(); ++i) {
    GameObject* button = leftPopups[i].get();
    // The row comes from the index, so an unset entry leaves its row empty and does not pull the
    // next button up.
    if (!button) continue;
    const engine::Vector3 at{kColumnX, kColumnTop - kColumnStep * static_cast<float>(i), kColumnZ};
    button->transform().SetLocalPosition(at);
    // The row becomes the button's home position, so a slide back in ends there and not at the
    // place recorded by Awake. The slot is the button's index in leftItem.
    for (const auto& [slotButton, slot] : slots)
      if (*slotButton == leftPopups[i] && static_cast<size_t>(slot) < orgLeftItemPos.size())
        orgLeftItemPos[static_cast<size_t>(slot)] = at;
  }
}

// ----- the level button -----

void SettingOverlayHandler::SetLvlTxt() {
  Data::Root* root = Root();
  Data::Package* package = root ? root->currentPackage : nullptr;
  if (!package || package->levels.empty()) {
    // Nothing to name: the button would open nothing.
    lvlClick = nullptr;
    // With lvlClick null as well, OnClickLevelButton stops before it sends anything.
    view_refs::Show(lvlBtn, false);
    return;
  }
  view_refs::Show(lvlBtn, true);
  Data::Level* target = nullptr;
  // The first level not cleared, in package order: with levels 0 and 1 cleared and 2 not, the
  // target is level 2, even if a later one is cleared.
  for (const auto& level : package->levels)
    if (!level->record().isClear) {
      target = level.get();
      break;
    }
  if (!target) {
    // Every level cleared: the button keeps its level when that is one of this package's, else it
    // names the package's last level, so it never sends another package's level or none.
    const bool ours = std::any_of(package->levels.begin(), package->levels.end(),
                                  [&](const auto& level) { return level.get() == lvlClick; });
    if (ours) return;
    target = package->levels.back().get();
  }
  openLevel = target->levelNumber;
  openLvlNum = target->num;
  // Relies on num being the level's index within its package. The running number openLevel counts
  // from 0, so the label adds 1: levelNumber 6 shows as 7.
  lvlClick = package->levels[static_cast<size_t>(openLvlNum)].get();
  Write(lvlBtnTxt, Locale::GetString("level_prefix") + std::to_string(openLevel + 1));
}

// The map's handler opens the level; the overlay passes it the current package and the level last
// chosen by SetLvlTxt.
void SettingOverlayHandler::OnClickLevelButton() {
  PlayButtonSound();
  Data::Root* root = Root();
  if (!root || !root->currentPackage || !lvlClick) return;
  Scene::SendMessage<LevelSceneHandler>("OnClickLevel",
                                        ParamDictionary{{"Package", root->currentPackage}, {"Level", lvlClick}});
}

// ----- the other buttons -----

void SettingOverlayHandler::OnClickStore() {
  PlayButtonSound();
  GamePopupHandler::ShowStore(GamePopupHandler::kFreeCoinsThreshold);
}

void SettingOverlayHandler::OnClickLeaderBoard() {
  PlayButtonSound();
  LeaderboardEntry::Show();
}

void SettingOverlayHandler::OnClickSetting() {
  PlayButtonSound();
  QueuePopup(kSettingPopup, std::string("Setting"), nullptr);
}

void SettingOverlayHandler::OnClickLuckySpin() {
  PlayButtonSound();
  // Checked before the countdown is stopped, so without the popup the label keeps counting. When
  // the popup closes, SetLuckySpin reads the stored spin time anew.
  if (!HasPopup(kLuckySpinPopup)) return;
  StopRoutine("CoStartTimer");
  Director::isOpenSpin = true;
  QueuePopup(kLuckySpinPopup, {}, [](SettingOverlayHandler& overlay, const std::any&) { overlay.SetLuckySpin(); });
}

void SettingOverlayHandler::OnClickWeekendQuest() {
  PlayButtonSound();
  if (!HasPopup(kWeekendQuestPopup)) return;
  StopRoutine("CoWeekendQuestTimer");
  // Opens the popup with ALL, where the automatic openings pass UNIT. The countdown stopped above
  // is started again on closing, with the end date read afresh.
  QueuePopup(kWeekendQuestPopup, WEEKEND_QUEST_TYPE::ALL, [](SettingOverlayHandler& overlay, const std::any&) {
    overlay.StartTimer("CoWeekendQuestTimer", overlay.weekendQuestText, QuestHelper::GetWeekendEndDate(),
                       &SettingOverlayHandler::OnWeekendQuestEnded);
  });
}

void SettingOverlayHandler::OnClickChallenge() {
  PlayButtonSound();
  // A missing scene leaves the overlay as it was, its countdown still running.
  if (!Scene::FindScene(kChallengeScene)) {
    Debugger::Log("SettingOverlayHandler : no \"" + std::string(kChallengeScene) + "\" to change to");
    return;
  }
  StopRoutine("CoChallengeTimer");
  Scene::ChangeTo(std::string(kChallengeScene), false);
}

// ----- the slide -----

void SettingOverlayHandler::HideOverlay() {
  // Reset even when already hidden, so the quiet time counts from the latest message: with
  // messages at 0 and 1 second, the overlay returns kQuietSeconds after the second one.
  hideTime = 0;
  if (isHide) return;
  isHide = true;
  Slide(kSlideDistance);
}

void SettingOverlayHandler::ShowOverlay() {
  if (!isHide) return;
  isHide = false;
  Slide(0);
}

// Moves the right items by +offset and the left ones by -offset, together. Targets come from the
// home positions, not the current ones, so an interrupted slide adds no drift: with homes at x = 3
// and x = -3, an offset of 5 leads to 8 and -8, and an offset of 0 back to 3 and -3.
void SettingOverlayHandler::Slide(float offset) {
  seq.Kill();
  seq = engine::Sequence::Create();
  for (size_t i = 0; i < rightItem.size() && i < orgRightItemPos.size(); ++i)
    if (GameObject* item = rightItem[i].get())
      seq.Insert(0, engine::Tween::MoveLocal(item->transform(), orgRightItemPos[i] + engine::Vector3{offset, 0, 0}, kSlideSeconds));
  for (size_t i = 0; i < leftItem.size() && i < orgLeftItemPos.size(); ++i)
    if (GameObject* item = leftItem[i].get())
      seq.Insert(0, engine::Tween::MoveLocal(item->transform(), orgLeftItemPos[i] - engine::Vector3{offset, 0, 0}, kSlideSeconds));
  seq.Play();
}

// Time is counted while hidden and starts from the 0 that HideOverlay sets.
void SettingOverlayHandler::Update() {
  if (!isHide) return;
  hideTime += engine::Time::deltaTime();
  if (hideTime >= kQuietSeconds) ShowOverlay();
}

// ----- routines and popups -----

engine::Routine SettingOverlayHandler::CoCountdown(Ref<engine::TextMesh> label, engine::DateTime end, EndStep endStep) {
  // The label and the end time are taken by value, because the routine goes on after its caller
  // has returned.
  engine::Routine count = Countdown::Run(std::move(label), end);
  co_await std::move(count);
  (this->*endStep)();
}

// Replaces a countdown running under the same name, so setting up a button twice does not run its
// end step twice.
void SettingOverlayHandler::StartTimer(std::string_view name, Ref<engine::TextMesh> label, engine::DateTime end,
                                       EndStep endStep) {
  StopRoutine(name);
  StartRoutine(std::string(name), CoCountdown(std::move(label), end, endStep));
}

bool SettingOverlayHandler::HasPopup(std::string_view name) {
  if (Scene::FindPopup(name)) return true;
  Debugger::Log("SettingOverlayHandler : no \"" + std::string(name) + "\" to open");
  return false;
}

// False when the main scene has no such popup; the parameter and onClose are then dropped. Without
// onClose an empty callback is queued.
bool SettingOverlayHandler::QueuePopup(std::string_view name, std::any param,
                                       std::function<void(SettingOverlayHandler&, const std::any&)> onClose) {
  if (!HasPopup(name)) return false;
  Scene::PopupCallback callback;
  if (onClose) {
    // The popup may close after the overlay has been destroyed. The Ref then gives null and
    // onClose is skipped, which is why the callbacks take the overlay as an argument and do not
    // capture this.
    Ref<SettingOverlayHandler> self(this);
    callback = [self, onClose = std::move(onClose)](const std::any& result) {
      if (SettingOverlayHandler* overlay = self.get()) onClose(*overlay, result);
    };
  }
  Scene::QueuePopup(std::string(name), std::move(param), std::move(callback));
  return true;
}
