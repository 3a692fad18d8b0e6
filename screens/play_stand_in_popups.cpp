// PlayStandIn: the tutorial steps and the pause panel.
#include <string>
#include <vector>

#include "data/level.h"
#include "engine/render/camera.h"
#include "engine/tween/tween_manager.h"
#include "platform/debugger.h"
#include "platform/hf_sound_helper.h"
#include "platform/vantlog_helper.h"
#include "puzzle/bubble_handler.h"
#include "puzzle/combo_progress.h"
#include "puzzle/puzzle_ctrl.h"
#include "scene/change_shine.h"
#include "scene/scene.h"
#include "scene/scene_params.h"
#include "screens/pause_result.h"
#include "screens/play_stand_in.h"
#include "screens/setting_popup.h"
#include "screens/tutorial_info.h"
#include "screens/tutorial_popup.h"

namespace {

constexpr float kDropTutorialWait = 3;  // step 1 comes a moment after the bubbles have dropped

// A Ref that is not set gives nullptr here instead of being followed.
template <class T>
engine::GameObject* ObjectOf(const engine::Ref<T>& component) {
  return component ? component->gameObject() : nullptr;
}

}  // namespace

// Runs whenever the controller reports the board ready, after a retry too. The flags are raised
// before the routine starts, so steps 1 to 4 are due again before the first tutorial is looked up.
void PlayStandIn::StartPlay() {
  PuzzleCtrl* pc = puzzle.get();
  if (!pc) return;
  pc->GameStart();
  isShowTutorialStep_.fill(true);
  StartRoutine(CoFirstTutorial());
}

// The launcher may still be sliding in (on the real screen the ready ribbon covers that); the first
// step points at it once it rests, or releases it.
engine::Routine PlayStandIn::CoFirstTutorial() {
  // puzzle is read again on each pass, because the controller may go while the routine is
  // suspended. A board that is not tweening ends the loop at once.
  while (true) {
    PuzzleCtrl* pc = puzzle.get();
    if (!pc || !pc->shooterBoard || !engine::TweenManager::IsTweeningTarget(pc->shooterBoard.get())) break;
    co_await engine::NextFrame{};
  }
  ShowTutorial(0);
}

// While a tutorial is open the call changes nothing, so the step's flag is not used up. The
// launcher's state is read before it is set to None, since the popup's callback needs the earlier
// one. Steps outside 1 to 4 have no flag and leave the state alone when a tutorial follows.
void PlayStandIn::ShowTutorial(int step) {
  PuzzleCtrl* pc = puzzle.get();
  if (!pc || Scene::IsPopupOpen(TutorialPopupHandler::kName)) return;
  const ShooterState before = pc->shooterState;
  if (step >= 1 && step <= 4) {
    // A step already shown still sets Stay: a launcher left at None would otherwise be held with
    // no popup to release it.
    if (!isShowTutorialStep_[static_cast<size_t>(step)]) {
      pc->shooterState = ShooterState::Stay;
      return;
    }
    // The flag is used up before the table is asked, so it also falls on a level that has no
    // tutorial for this step.
    isShowTutorialStep_[static_cast<size_t>(step)] = false;
    pc->shooterState = ShooterState::None;
  }
  const TutorialInfo::Tutorial* tutorial =
      pc->currentLevel ? TutorialInfo::GetTutorial(pc->currentLevel->levelNumber + 1, step) : nullptr;
  if (!tutorial) {
    pc->shooterState = ShooterState::Stay;
    return;
  }
  StartRoutine(CoShowTutorial(step, before));
}

// Takes the step rather than the tutorial and looks it up again, as the controller or its level
// may have changed during the wait.
engine::Routine PlayStandIn::CoShowTutorial(int step, ShooterState before) {
  if (step == 1) co_await engine::WaitForSeconds(kDropTutorialWait);
  PuzzleCtrl* pc = puzzle.get();
  const TutorialInfo::Tutorial* tutorial =
      pc && pc->currentLevel ? TutorialInfo::GetTutorial(pc->currentLevel->levelNumber + 1, step) : nullptr;
  if (!tutorial) co_return;
  engine::Ref<PlayStandIn> self(this);
  // A missing target goes along as a null pointer, so the list keeps its three entries in order.
  Scene::QueuePopup(TutorialPopupHandler::kName,
                    std::vector<std::any>{tutorial, Scene::GetCamera(gameObject()), TutorialTarget(*tutorial)},
                    [self, before, isSwitch = tutorial->arrowType == TutorialInfo::kSwitch](const std::any&) {
                      PuzzleCtrl* c = self ? self->puzzle.get() : nullptr;
                      if (!c) return;
                      // None becomes Stay, since giving None back would keep the launcher held
                      // after the popup has closed. A state other than these two is given back as
                      // it was and logged by its number.
                      c->shooterState = before == ShooterState::None ? ShooterState::Stay : before;
                      if (before != ShooterState::Stay && before != ShooterState::None)
                        Hollyfen::Debugger::LogError("error " + std::to_string(static_cast<int>(before)));
                      if (isSwitch) c->BallChange();
                    });
}

// Until the booster bar is built, the gauges stand for the fire and beam buttons.
engine::GameObject* PlayStandIn::TutorialTarget(const TutorialInfo::Tutorial& tutorial) const {
  PuzzleCtrl* pc = puzzle.get();
  if (!pc) return nullptr;
  const std::string_view arrowType = tutorial.arrowType;
  if (arrowType == TutorialInfo::kGuide || arrowType == TutorialInfo::kShooter) return pc->currentPosition.get();
  if (arrowType == TutorialInfo::kGuide2) return leftLine.get();
  if (arrowType == TutorialInfo::kSwitch) return ObjectOf(pc->changeShine);
  if (arrowType == TutorialInfo::kFire) return ObjectOf(pc->fireComboProgress);
  if (arrowType == TutorialInfo::kBeam) return ObjectOf(pc->beamComboProgress);
  // An empty cell, like an arrow type not listed above, falls through to nullptr.
  if (arrowType == TutorialInfo::kPoint)
    if (BubbleHandler* bubble = pc->GetGridPointSceneObject(tutorial.point)) return bubble->gameObject();
  return nullptr;
}

// A popup still closing would be shown again only to be put away by its own close: wait for it.
void PlayStandIn::OnClickPause() {
  PuzzleCtrl* pc = puzzle.get();
  if (!pc || pc->shooterState != ShooterState::Stay || pc->State() != GAMESTATE::PLAY || Scene::IsPopupClosing()) return;
  Hollyfen::HFSoundHelper::Play("common_button");
  ShowPausePopup();
}

// The back key goes by the launcher's state and needs neither the button's PLAY test nor its
// sound.
void PlayStandIn::OnEscape() {
  PuzzleCtrl* pc = puzzle.get();
  if (!pc || pc->shooterState != ShooterState::Stay || Scene::IsPopupClosing()) return;
  pc->SetAimDisable();
  ShowPausePopup();
}

// Retry loads the level afresh on the screen, Quit goes to the level map; either ends the level's stage
// unplayed.
void PlayStandIn::ShowPausePopup() {
  engine::Ref<PlayStandIn> self(this);
  Scene::QueuePopup(SettingPopupHandler::kName, std::string(SettingPopupHandler::kPause), [self](const std::any& result) {
    const auto* choice = std::any_cast<PAUSE_RESULT>(&result);
    PlayStandIn* screen = self.get();
    // A result that holds no PAUSE_RESULT counts as STAY, and the level goes on.
    if (!choice || *choice == PAUSE_RESULT::STAY || !screen) return;
    if (*choice == PAUSE_RESULT::QUIT) {
      // The stage is not ended here, because OnLeaveScene does that when the screen is left.
      Scene::ChangeTo("LevelScene", LevelSceneParam{false, false});
      return;
    }
    // A retry does not pass through OnLeaveScene or OnEnterScene, so the old stage is ended and
    // the new one started by hand, with the load between them. Moves added on entering are not
    // added again.
    if (!VantlogHelper::StageName().empty()) VantlogHelper::endStageEvent(false, -1);
    screen->DoDataExchange();
    if (PuzzleCtrl* pc = screen->puzzle.get(); pc && pc->currentLevel)
      VantlogHelper::startStageEvent("Level_" + std::to_string(pc->currentLevel->levelNumber + 1));
  });
}
