/*
 * Runs one challenge level after another on a single play screen. OnEnterScene checks the
 * parameter, subscribes and loads the first level; after that OnClear and OnFail decide what
 * follows through popups, whose callbacks either load the next slot, go on with the level or
 * change the scene. challengeLevel and challengeLevelIndex are the shared state: OnClear moves
 * them on before its popup opens, while currentlevel keeps the finished level until PlayNextSlot.
 * Progress and failure are stored through ChallengeHelper before the popup that reports them.
 */
#include "screens/challenge_play_scene_handler.h"

#include <string>
#include <utility>

#include "data/level.h"
#include "platform/debugger.h"
#include "platform/hf_sound_helper.h"
#include "platform/vantlog_helper.h"
#include "scene/fernly_banner_anchor.h"
#include "scene/locale.h"
#include "scene/scene.h"
#include "scene/scene_params.h"
#include "screens/challenge_helper.h"
#include "screens/pause_result.h"

using Hollyfen::Debugger;
using Hollyfen::HFSoundHelper;

namespace {

// A result of another type is logged and read as CLOSE, so the callbacks have one enum to compare.
CHALLENGE_RESULT ChallengeResultOf(const std::any& result) {
  if (const auto* r = std::any_cast<CHALLENGE_RESULT>(&result)) return *r;
  Debugger::LogError("ChallengePlaySceneHandler : \"ChallengePopup\" closed with a result it does not give");
  return CHALLENGE_RESULT::CLOSE;
}

// Gives nullptr both for a missing key and for a value of another type. The pointer leads into the
// dictionary, so it is good only as long as that lives.
template <class T>
const T* Find(const ParamDictionary& params, const char* key) {
  const auto it = params.find(key);
  return it == params.end() ? nullptr : std::any_cast<T>(&it->second);
}

}  // namespace

// Slots count from 0 and names from 1: slot 0 is "Level_1". The name tells the position in the
// challenge, not the level's own number.
std::string ChallengePlaySceneHandler::LevelName() const { return "Level_" + std::to_string(challengeLevelIndex + 1); }

void ChallengePlaySceneHandler::DoDataExchange() { FitBoard(FernlyBannerAnchor::GetScreenSize()); }

void ChallengePlaySceneHandler::OnEnterScene(const std::any& param) {
  const auto* params = std::any_cast<ParamDictionary>(&param);
  Data::Level* const* level = params ? Find<Data::Level*>(*params, "level") : nullptr;
  const int* slot = params ? Find<int>(*params, "levelIndex") : nullptr;
  // The value is itself a pointer, so two tests are needed: !level is a missing or mistyped entry,
  // !*level an entry holding null. Slots outside 0 to kLastSlot are refused too, because the index
  // later goes to ChallengeHelper.
  if (!level || !*level || !slot || *slot < 0 || *slot > kLastSlot || !puzzleCtrl) {
    Debugger::LogError(
        "ChallengePlaySceneHandler.OnEnterScene : the parameter is not {\"level\": Level, \"levelIndex\": 0-4, "
        "\"addMoveCount\": int}");
    Unsubscribe();
    return;
  }
  challengeLevel = currentlevel = *level;
  challengeLevelIndex = *slot;
  // Listened to before the load: a short slide reports ready within the load itself. The quest's
  // points are not counted on challenge levels.
  Subscribe();
  // Has to come after Subscribe: removing this object earlier would leave the handler that
  // Subscribe adds in place.
  puzzleCtrl->onQuestPoint.RemoveObject(this);
  LoadLevel(false);
  SetActive(addMove.get(), false);
  SetMoveLabel(challengeLevel->boardCondition.moveCount);
  if (engine::TextMesh* label = info.get())
    label->SetText(Locale::GetString("level_prefix") + std::to_string(challengeLevelIndex + 1));
}

void ChallengePlaySceneHandler::CheckUnlockItem() {
  PuzzleCtrl* pc = puzzleCtrl.get();
  if (!pc) return;
  pc->isUnlockFire = pc->isUnlockLightning = pc->isUnlockRainbow = pc->isUnlockBeam = true;
}

void ChallengePlaySceneHandler::GameStart() {
  // Logged once the first slot starts, and only while the week has no failure, so a new attempt
  // after a failure is not counted as another start. In week 7 the values are "7" and an empty
  // string.
  if (challengeLevelIndex == 0 && ChallengeHelper::GetWeekdaysQuestFailCount() == 0)
    VantlogHelper::logEvent("Challenge_Start", {std::to_string(ChallengeHelper::GetWeeks()), std::string()});
  if (PuzzleCtrl* pc = puzzleCtrl.get()) {
    pc->GameStart();
    // Set after GameStart so that this is the state the launcher is left in.
    pc->shooterState = ShooterState::Stay;
  }
}

// The card describes challengeLevel and challengeLevelIndex as they stand at the call, so a caller
// that wants the next slot on it has to move them first.
void ChallengePlaySceneHandler::ShowChallengePopup(CHALLENGE_TYPE type, bool queue,
                                                   std::function<void(const std::any&)> onClose,
                                                   CHALLENGE_RESULT missing) {
  ParamDictionary param{{"type", type}, {"level", challengeLevel}, {"levelIndex", challengeLevelIndex}};
  OpenPopup("ChallengePopup", std::move(param), queue, std::move(onClose), missing);
}

// ----- the clear -----

void ChallengePlaySceneHandler::OnClear(const std::shared_ptr<ScoreInfo>& /*scoreInfo*/) {
  HFSoundHelper::StopBGM(0, true, 0.5f);
  HFSoundHelper::Play("play_clear");
  // Stored before any popup opens, so the clear counts whatever the player answers. Clearing slot
  // 1 saves 1 as CLEAR and 2 as UNLOCK, then shows the card of slot 2.
  ChallengeHelper::SaveWeekdaysQuestLevelInfo(challengeLevelIndex, CHALLENGELEVEL_STATE::CLEAR);
  if (challengeLevelIndex < kLastSlot) {
    ChallengeHelper::SaveWeekdaysQuestLevelInfo(challengeLevelIndex + 1, CHALLENGELEVEL_STATE::UNLOCK);
    challengeLevelIndex += 1;
    challengeLevel = ChallengeHelper::GetLevel(challengeLevelIndex);
    Debugger::Log("ReadyPopup : " + std::to_string(challengeLevelIndex));
    ShowChallengePopup(
        CHALLENGE_TYPE::PLAY, true,
        [this](const std::any& result) {
          // GetLevel can give nullptr, as it does when no challenge is running; PlayNextSlot reads
          // the level unchecked, so that case goes back to the challenge screen instead.
          if (ChallengeResultOf(result) == CHALLENGE_RESULT::PLAY && challengeLevel)
            PlayNextSlot();
          else
            Scene::ChangeTo("ChallengeScene", false);
        },
        CHALLENGE_RESULT::PLAY);
    return;
  }
  VantlogHelper::logEvent("Challenge_Complete", {std::to_string(ChallengeHelper::GetWeeks()),
                                                 std::to_string(ChallengeHelper::GetWeekdaysQuestFailCount()),
                                                 std::to_string(ChallengeHelper::GetDifficultyIndex()),
                                                 ChallengeHelper::GetLevelIndices()});
  OpenPopup(
      "ChallengeAlertPopup", CHALLENGE_ALERT_TYPE::COMPLETE, true,
      [](const std::any&) { Scene::ChangeTo("LevelScene", LevelSceneParam{false, false}); }, CHALLENGE_ALERT_RESULT::CLOSE);
}

// Repeats the loading part of OnEnterScene for the level OnClear has chosen. It does not subscribe
// again, since the screen has not been left. currentlevel is set first, ahead of the board fit and
// the load.
void ChallengePlaySceneHandler::PlayNextSlot() {
  currentlevel = challengeLevel;
  DoDataExchange();
  LoadLevel(false);
  SetActive(addMove.get(), false);
  SetMoveLabel(challengeLevel->boardCondition.moveCount);
  if (engine::TextMesh* label = info.get())
    label->SetText(Locale::GetString("level_prefix") + std::to_string(challengeLevelIndex + 1));
}

// ----- the failure -----

void ChallengePlaySceneHandler::OnFail() {
  HFSoundHelper::StopBGM(0, true, 0.5f);
  ShowContinuePopup(true);
}

// The flag is stored before the popup opens because OnContinueDeclined reads it when the player
// refuses: true allows one more question, false makes the next refusal final.
void ChallengePlaySceneHandler::ShowContinuePopup(bool isFirst) {
  isFirstContinue_ = isFirst;
  PlaySceneHandler::ShowContinuePopup();
}

void ChallengePlaySceneHandler::OnContinueDeclined() {
  PuzzleCtrl* pc = puzzleCtrl.get();
  // A continue already used raises tryCount, and then a refusal fails the challenge without the
  // extra question.
  if (!isFirstContinue_ || !pc || pc->tryCount != 0) {
    NoContinue();
    return;
  }
  // The first refusal is asked once more: giving up now loses the whole challenge.
  ShowChallengePopup(
      CHALLENGE_TYPE::CONTINUE, false,
      [this](const std::any& result) {
        if (ChallengeResultOf(result) == CHALLENGE_RESULT::CONTINUE)
          ShowContinuePopup(false);
        else
          NoContinue();
      },
      CHALLENGE_RESULT::CLOSE);
}

// The failure is recorded before the RETRY card opens, so it stands however the card is closed.
// The card's answer is ignored: each one leads to "ChallengeScene", entered with true where the
// other ways back pass false.
void ChallengePlaySceneHandler::NoContinue() {
  HFSoundHelper::Play("play_fail");
  ChallengeHelper::WeekdaysQuestFail();
  ShowChallengePopup(
      CHALLENGE_TYPE::RETRY, false, [](const std::any&) { Scene::ChangeTo("ChallengeScene", true); },
      CHALLENGE_RESULT::RETRY);
}

// ----- pause -----

void ChallengePlaySceneHandler::ShowPausePopup() {
  OpenPopup(
      "SettingPopup", std::string("Pause"), true,
      [this](const std::any& result) {
        const auto* r = std::any_cast<PAUSE_RESULT>(&result);
        // An answer of another type counts as STAY, so play goes on.
        if (!r || *r == PAUSE_RESULT::STAY) return;
        // Only the first slot may be replayed from the menu. On a later slot RETRY falls through
        // and is handled like leaving.
        if (*r == PAUSE_RESULT::RETRY && challengeLevelIndex == 0) {
          RePlay(false);
          return;
        }
        PuzzleCtrl* pc = puzzleCtrl.get();
        // Leaving is free on slot 0, or while moveCount is still 0; the challenge is not failed.
        if (challengeLevelIndex == 0 || !pc || pc->moveCount <= 0) {
          Scene::ChangeTo("ChallengeScene", false);
          return;
        }
        // A later slot once played on: leaving it gives the challenge up, so the popup asks first.
        ShowChallengePopup(
            CHALLENGE_TYPE::CONTINUE, false,
            [this](const std::any& answer) {
              // Only CLOSE gives up. PLAY, which is also the answer used when the popup does not
              // exist, leaves the level running.
              if (ChallengeResultOf(answer) == CHALLENGE_RESULT::CLOSE) NoContinue();
            },
            CHALLENGE_RESULT::PLAY);
      },
      PAUSE_RESULT::STAY);
}
