// The end of a level on the play screen: the clear with its records and the clear popup's routes, the
// failure with its continues and the fail popup, more moves, the pause popup, and the analytics stage.
#include <algorithm>
#include <string>
#include <vector>

#include "data/data_container.h"
#include "data/level.h"
#include "data/package.h"
#include "data/root.h"
#include "engine/player_prefs.h"
#include "platform/debugger.h"
#include "platform/hf_sound_helper.h"
#include "platform/vantlog_helper.h"
#include "platform/wallet.h"
#include "puzzle/quest_helper.h"
#include "scene/director.h"
#include "scene/scene.h"
#include "scene/scene_params.h"
#include "screens/continue_popup_handler.h"
#include "screens/fail_popup_handler.h"
#include "screens/leaderboard_entry.h"
#include "screens/level_info.h"
#include "screens/package_info.h"
#include "screens/pause_result.h"
#include "screens/play_scene_handler.h"
#include "screens/weekend_quest_popups.h"

using Hollyfen::Debugger;
using Hollyfen::HFSoundHelper;
using CONTINUEPOPUP_RESULT = ContinuePopupHandler::CONTINUEPOPUP_RESULT;
using FAILPOPUP_RESULT = FailPopupHandler::FAILPOPUP_RESULT;

namespace {

// Null until the data is loaded, so callers check the result before using it.
Data::Root* Root() { return Data::DataContainer<Data::Root>::Data(); }
Data::Package* CurrentPackage() {
  Data::Root* root = Root();
  return root ? root->currentPackage : nullptr;
}

// A popup's result of the type it promises; none (reported) for anything else.
template <class T>
const T* ResultOf(const std::any& result, const char* popup) {
  // The pointer form of any_cast gives null for an empty result or another type instead of
  // throwing. The match is exact, so a popup that closes with a plain int where an enum is
  // promised counts as no result, and each caller then takes its own fallback.
  const T* value = std::any_cast<T>(&result);
  if (!value) Debugger::LogError(std::string("PlaySceneHandler : \"") + popup + "\" closed with a result it does not give");
  return value;
}

// With no quest points collected there is nothing to lose, so neither a failure nor quitting from
// the pause popup shows the alert.
bool QuestAtStake() { return QuestHelper::GetIsShowWeekendQuest() && QuestHelper::GetCount() > 0; }

}  // namespace

// ----- the clear -----

void PlaySceneHandler::OnClear(const std::shared_ptr<ScoreInfo>& scoreInfo) {
  HFSoundHelper::StopBGM(0, true, 0.5f);
  Data::Level* level = currentlevel;
  PuzzleCtrl* pc = puzzleCtrl.get();
  if (!level || !scoreInfo) {
    Debugger::LogError("PlaySceneHandler.OnClear : no level or score");
    return;
  }
  // Read before the record is marked below; afterwards every clear would look like a repeat.
  const bool isFirstClear = !level->record().isClear;
  // A play-test writes no progress at all, not even the package's cleared mark.
  if (!isEdit) {
    Data::LevelRecord& record = level->record();
    record.isClear = true;
    // Stars and score are raised separately and never lowered: a stored 3 stars with 9000 points,
    // replayed for 2 stars and 9500, becomes 3 stars and 9500.
    record.starCount = std::max(record.starCount, scoreInfo->star);
    record.bestScore = std::max(record.bestScore, scoreInfo->score);
    level->SaveContext();
    Data::Package* package = CurrentPackage();
    if (Data::Level* next = LevelInfo::NextLevel(package, level)) {
      next->record().locked = false;
      next->SaveContext();
    }
    // num is treated as counting from 0: in a package of 20 levels the last has num 19, and 19 + 1
    // reaches 20. The mark is written once, on the first time the last level is cleared.
    if (package && static_cast<size_t>(level->num) + 1 >= package->levels.size() && !package->record().isClear) {
      package->record().isClear = true;
      package->SaveContext();
    }
    // Next plays on without a screen change, whose flush would otherwise be the first to store this.
    engine::PlayerPrefs::Save();
  }
  HFSoundHelper::Play("play_clear");
  OnCloseClearRibbonPopup(isFirstClear, scoreInfo);
  VantlogHelper::logEvent("ClearInfo", {LevelName(), std::to_string(pc ? pc->remainCount : 0),
                                        std::to_string(pc ? pc->moveCount : 0), std::to_string(scoreInfo->score)});
  // The leaderboard keeps the highest level cleared; a play-test is not the player's progress.
  if (!isEdit) {
    // The cleared level is recorded even when signed out; only the upload needs a sign-in.
    LeaderboardEntry::RecordClearedLevel(level->levelNumber);
    if (LeaderboardEntry::IsSignedIn()) LeaderboardEntry::UpdateScore([] {});
  }
  EndStage(true, scoreInfo->star);
}

void PlaySceneHandler::OnCloseClearRibbonPopup(bool isFirstClear, const std::shared_ptr<ScoreInfo>& scoreInfo) {
  QuestHelper::SaveCollect();
  // The popup gets its arguments by position and exact type, so a change of order or type here
  // needs the same change where they are read.
  std::vector<std::any> param{currentlevel, scoreInfo, isFirstClear, isEdit};
  OpenPopup(
      "ClearPopup", std::move(param), true,
      [this, isFirstClear](const std::any& result) {
        const ClearType* type = ResultOf<ClearType>(result, "ClearPopup");
        // An unreadable result counts as Close and leaves the level, while a popup the game does
        // not have answers Next and plays on.
        OnCloseClearPopup(type ? *type : ClearType::Close, isFirstClear);
      },
      ClearType::Next);
}

// Looks in the current package first, then takes the first level of the package after it.
// `package` is overwritten with the package searched last, so it is only meaningful to the caller
// when a level is returned.
Data::Level* PlaySceneHandler::NextLevelToPlay(Data::Package*& package) {
  package = CurrentPackage();
  Data::Level* target = LevelInfo::NextLevel(package, currentlevel);
  if (!target) {
    package = PackageInfo::NextPackage(package);
    target = package && !package->levels.empty() ? package->levels.front().get() : nullptr;
  }
  if (!target) return nullptr;
  // Within one package OnClear has already unlocked the next level. This step serves the move into
  // a package still locked, whose first level must open with it, and flushes both at once.
  if (package->record().locked) {
    package->record().locked = false;
    package->SaveContext();
    target->record().locked = false;
    target->SaveContext();
    engine::PlayerPrefs::Save();
  }
  return target;
}

void PlaySceneHandler::OnCloseClearPopup(ClearType type, bool isFirstClear) {
  Data::Root* root = Root();
  if (!root) return;
  if (isEdit) {
    // A play-test looks up the next level directly, because NextLevelToPlay would store unlocks.
    // It therefore stays inside the package and returns to the editor at its end.
    Data::Level* next = LevelInfo::NextLevel(CurrentPackage(), currentlevel);
    if (!next || type == ClearType::Close) {
      ChangeToEditScene();
    } else if (type == ClearType::Replay) {
      RePlay(false);
    } else {
      // Set before DoDataExchange, which loads whatever level is current.
      root->currentLevel = next;
      DoDataExchange();
    }
    return;
  }
  if (type == ClearType::Replay) {
    RePlay(false);
    return;
  }
  Data::Package* package = nullptr;
  // Called before the choice is looked at, so closing to the map also unlocks the following
  // package.
  Data::Level* target = NextLevelToPlay(package);
  if (target && type == ClearType::Next) {
    // The next level may belong to another package, so both are moved together.
    root->currentPackage = package;
    root->currentLevel = target;
    DoDataExchange();
    return;
  }
  // Reached on Close, and on Next when no level follows.
  Scene::ChangeTo("LevelScene", LevelSceneParam{isFirstClear, false});
}

// ----- the failure -----

void PlaySceneHandler::OnFail() {
  HFSoundHelper::StopBGM(0, true, 0.5f);
  PuzzleCtrl* pc = puzzleCtrl.get();
  // tryCount rises with each accepted continue, so the quest alert comes only on the first failure
  // of an attempt; later ones go straight to the continue offer.
  if (pc && pc->tryCount == 0 && QuestAtStake()) {
    OpenPopup(
        "WeekendQuestAlertPopup", WEEKEND_QUEST_ALERT_TYPE::QUEST_ALERT, false,
        [this](const std::any& result) {
          // Only a clear CONTINUE leads to the offer; any other answer gives up the attempt.
          const auto* r = ResultOf<WEEKEND_QUEST_ALERT_RESULT>(result, "WeekendQuestAlertPopup");
          if (r && *r == WEEKEND_QUEST_ALERT_RESULT::CONTINUE)
            ShowContinuePopup();
          else
            NoContinue();
        },
        WEEKEND_QUEST_ALERT_RESULT::CONTINUE);
    return;
  }
  ShowContinuePopup();
}

void PlaySceneHandler::ShowContinuePopup() {
  // The count is passed as exactly int, since a std::any is read back only by its exact type.
  PuzzleCtrl* pc = puzzleCtrl.get();
  OpenPopup(
      "ContinuePopup", static_cast<int>(pc ? pc->tryCount : 0), true,
      [this](const std::any& result) {
        const auto* r = ResultOf<CONTINUEPOPUP_RESULT>(result, "ContinuePopup");
        PuzzleCtrl* c = puzzleCtrl.get();
        // Moves are given only for a continue the popup reports; anything else declines.
        if (!r || *r == CONTINUEPOPUP_RESULT::STOP || !c) {
          OnContinueDeclined();
          return;
        }
        // Raised before play resumes, so the next failure skips the quest alert and hands the
        // popup the higher count.
        c->tryCount += 1;
        // Both kinds of continue give 5 moves; only ADDFIVEMOVE counts as bought, which stores the
        // wallet in Continue and adds the beam shooter afterwards.
        const bool bought = *r == CONTINUEPOPUP_RESULT::ADDFIVEMOVE;
        Continue(kContinueMoves, bought);
        if (bought) c->SetBeamShooter();
      },
      CONTINUEPOPUP_RESULT::STOP);
}

void PlaySceneHandler::NoContinue() {
  HFSoundHelper::Play("play_fail");
  OpenPopup(
      "FailPopup", currentlevel, true,
      [this](const std::any& result) {
        // Must come before the replay: loading a level opens a new analytics stage, and ending it
        // later would close that one as failed.
        EndStage(false, -1);
        const auto* r = ResultOf<FAILPOPUP_RESULT>(result, "FailPopup");
        if (r && *r == FAILPOPUP_RESULT::RETRY)
          RePlay(false);
        else if (r && *r == FAILPOPUP_RESULT::ADDBEAM)
          RePlay(true);
        else
          LeaveLevel();
      },
      FAILPOPUP_RESULT::RETRY);
}

void PlaySceneHandler::Continue(int32_t addMoveCount, bool isBuy) {
  if (Director* director = Director::Instance()) director->BGMSetting();
  // The amount is tested first: 10 moves log as MoreBubbles whether bought or not, 5 bought as
  // Continue, 5 unbought as Continue_RewardAds. The two move constants must stay different for
  // this to work.
  const char* kind = addMoveCount == kMoreBubblesMoves ? "MoreBubbles" : isBuy ? "Continue" : "Continue_RewardAds";
  VantlogHelper::logEvent("Use_Item", {UseItemPrefix() + kind, LevelName()});
  // The popup spent the coins; they are stored together with the moves they bought.
  if (isBuy) Hollyfen::Wallet::Save();
  if (PuzzleCtrl* pc = puzzleCtrl.get()) {
    pc->ContinueGame();
    pc->AddMove(addMoveCount);
  }
}

// ----- pause and the ways out -----

void PlaySceneHandler::ShowPausePopup() {
  OpenPopup(
      "SettingPopup", std::string("Pause"), true,
      [this](const std::any& result) {
        const auto* r = ResultOf<PAUSE_RESULT>(result, "SettingPopup");
        if (!r || *r == PAUSE_RESULT::STAY) return;
        if (*r == PAUSE_RESULT::RETRY) {
          EndStage(false, -1);
          RePlay(false);
          return;
        }
        // Captures only `this` and is copied into the alert's handler, which may run after this
        // handler has returned.
        auto quit = [this] {
          EndStage(false, -1);
          LeaveLevel();
        };
        // Only quitting is held up by the quest alert; a retry above goes ahead without it.
        if (!QuestAtStake()) {
          quit();
          return;
        }
        OpenPopup(
            "WeekendQuestAlertPopup", WEEKEND_QUEST_ALERT_TYPE::QUEST_ALERT, false,
            [quit](const std::any& answer) {
              // CONTINUE here means staying in the level, so nothing is done. Any other answer
              // quits, as does a missing alert popup, which would otherwise keep the player from
              // leaving.
              const auto* a = ResultOf<WEEKEND_QUEST_ALERT_RESULT>(answer, "WeekendQuestAlertPopup");
              if (!a || *a != WEEKEND_QUEST_ALERT_RESULT::CONTINUE) quit();
            },
            WEEKEND_QUEST_ALERT_RESULT::CLOSE);
      },
      PAUSE_RESULT::STAY);
}

void PlaySceneHandler::LeaveLevel() {
  if (isEdit)
    ChangeToEditScene();
  else
    Scene::ChangeTo("LevelScene", LevelSceneParam{false, false});
}

void PlaySceneHandler::ChangeToEditScene() {
  Data::Root* root = Root();
  Scene::ChangeTo("EditScene", ParamDictionary{{"currentPack", root ? root->currentPackage : nullptr},
                                               {"currentLevel", root ? root->currentLevel : nullptr}});
}

void PlaySceneHandler::EndStage(bool cleared, int stars) {
  // The flag is static, shared by every instance of this screen and its subclasses. Clearing it
  // makes a second call send no further stage end until a level load sets it again.
  if (isProgressLevel) {
    VantlogHelper::endStageEvent(cleared, stars);
    isProgressLevel = false;
  }
  // Uses the level and swap count of the attempt just ended, so callers end the stage before they
  // load another.
  VantlogHelper::logEvent("BallChangeCount", {LevelName(), ballChangeCount});
}
