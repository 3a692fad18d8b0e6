/*
 * Runs the challenge screen. Entering it fetches the weekday levels, gives each ball its level and
 * state, and starts the coin label and the countdown, both of which OnLeaveScene ends. A tap goes
 * from the ball through OnClickLevel to ReadyPopup, which queues the level card and changes to the
 * play scene if the card returns PLAY. The countdown coroutine is static and takes its label as an
 * argument, so the challenge alert popup runs it too.
 */
#include "events/challenge_scene_handler.h"

#include <utility>

#include "engine/date_time.h"
#include "events/challenge_level_handler.h"
#include "platform/debugger.h"
#include "platform/hf_sound_helper.h"
#include "platform/wallet.h"
#include "scene/director.h"
#include "scene/fernly_banner_anchor.h"
#include "scene/scene.h"
#include "scene/scene_params.h"
#include "screens/challenge_popups.h"
#include "screens/countdown.h"
#include "screens/view_refs.h"

using Hollyfen::HFSoundHelper;

ChallengeSceneHandler::ChallengeSceneHandler() {
  RegisterHandlerMessages(this);
  RegisterMessage("OnEscape", [this](const std::any&) { OnEscape(); });
  RegisterMessage("OnClickStore", [this](const std::any&) { OnClickStore(); });
  RegisterMessage("OnClickSetting", [this](const std::any&) { OnClickSetting(); });
  RegisterMessage("OnClickQuit", [this](const std::any&) { OnClickQuit(); });
}

void ChallengeSceneHandler::Awake() { view_refs::Show(xmasDeco, Director::IsChristmas()); }

void ChallengeSceneHandler::OnEnterScene(const std::any& param) {
  // The helper's list is held by address and not copied, so it must stay alive while this screen
  // uses it. SetLevel does nothing until this is set.
  weekdaysLevels = &ChallengeHelper::GetWeekdaysLevels();
  Hollyfen::Debugger::Assert(!weekdaysLevels->empty(), "WeekdaysQuestSceneHandler : weekdaysLevels is null");
  if (engine::GameObject* bar = bottom.get()) FernlyBannerAnchor::SetBottomPosition(bar);
  SetLevel();
  coins_.label = coincount;
  coins_.Subscribe();  // SetCoinText now and on every wallet change
  // Stopping first keeps a repeated entry from leaving two countdowns on one label.
  StopRoutine(timer_);
  timer_ = StartRoutine(CoChallengeTimer(challengeTime, ChallengeHelper::GetWeekdaysEndDate()));
  // A parameter that is not a bool gives null here and opens no card. The card can open only after
  // SetLevel, which gives the first ball its level.
  const bool* openFirst = std::any_cast<bool>(&param);
  if (openFirst && *openFirst && !levels.empty()) ReadyPopup(levels[0].get());
}

void ChallengeSceneHandler::OnLeaveScene() {
  StopRoutine(timer_);
  coins_.Unsubscribe();
}

void ChallengeSceneHandler::SetLevel() {
  if (!weekdaysLevels) return;
  // The shorter of the two lists sets the limit, so surplus levels or balls are left alone.
  for (size_t slot = 0; slot < weekdaysLevels->size() && slot < levels.size(); ++slot) {
    auto [level, state] = (*weekdaysLevels)[slot];
    // After a failure every slot is locked: the first is playable again.
    if (slot == 0 && state == CHALLENGELEVEL_STATE::LOCK) {
      // The binding is a copy of the list's entry, so the new state is saved through the helper
      // and also set locally for the ball drawn below.
      ChallengeHelper::SaveWeekdaysQuestLevelInfo(0, CHALLENGELEVEL_STATE::UNLOCK);
      state = CHALLENGELEVEL_STATE::UNLOCK;
    }
    if (ChallengeLevelHandler* ball = levels[slot].get()) ball->SetData(level, static_cast<int>(slot), state);
  }
}

void ChallengeSceneHandler::SetCoinText() { coins_.Refresh(); }

// Label and end time are taken by value because the coroutine lives on after the call that started
// it; references could dangle after the first wait.
engine::Routine ChallengeSceneHandler::CoChallengeTimer(engine::Ref<engine::TextMesh> label, engine::DateTime end) {
  engine::TimeSpan left = end - engine::WallClock::Now();
  while (true) {
    if (left.TotalSeconds() <= 0) {
      view_refs::Write(label, "00:00:00");
      co_return;
    }
    left = end - engine::WallClock::Now();
    view_refs::Write(label, Countdown::Text(left));
    co_await engine::WaitForSeconds{1};
  }
}

void ChallengeSceneHandler::ReadyPopup(ChallengeLevelHandler* ball) {
  if (!ball) return;
  // Level and slot are copied out because the callback runs later, and so it depends on neither
  // the ball nor this handler.
  Data::Level* level = ball->level;
  const int slot = ball->num;
  Scene::QueuePopup("ChallengePopup",
                    ParamDictionary{{"type", CHALLENGE_TYPE::PLAY}, {"level", level}, {"levelIndex", slot}},
                    [level, slot](const std::any& result) {
                      const auto* r = std::any_cast<CHALLENGE_RESULT>(&result);
                      // Another result, or one of a different type, leaves the player on this
                      // screen.
                      if (r && *r == CHALLENGE_RESULT::PLAY)
                        Scene::ChangeTo("ChallengePlayScene",
                                        ParamDictionary{{"addMoveCount", 0}, {"level", level}, {"levelIndex", slot}});
                    });
}

void ChallengeSceneHandler::OnClickLevel(ChallengeLevelHandler* ball) { ReadyPopup(ball); }

void ChallengeSceneHandler::OnClickStore() {
  HFSoundHelper::Play("common_button");
  // The check waits until the store closes, so coins bought there count: 199 brings up the free
  // coins offer, 200 does not.
  Scene::ShowPopup("StorePopup", {}, [](const std::any&) {
    if (Hollyfen::Wallet::GetItemCount("coin") < kFreeCoinsBelow) Scene::ShowPopup("FreeCoinsPopup");
  });
}

void ChallengeSceneHandler::OnClickSetting() {
  HFSoundHelper::Play("common_button");
  Scene::QueuePopup("SettingPopup", std::string("Setting"));
}

void ChallengeSceneHandler::OnClickQuit() {
  HFSoundHelper::Play("common_button");
  Scene::ChangeTo("LevelScene", LevelSceneParam{false, false});
}

// Escape acts as the quit button does, click sound included.
void ChallengeSceneHandler::OnEscape() { OnClickQuit(); }
