// The phase routine of the turns, the tests that end a level, the clear bonus and the failure.
#include "engine/log.h"
#include "puzzle/bubble_grid.h"
#include "puzzle/clear_pump.h"
#include "puzzle/fail_pump.h"
#include "puzzle/game_pump.h"
#include "puzzle/idle_pump.h"
#include "puzzle/match_pump.h"
#include "puzzle/puzzle_ctrl.h"

engine::Routine PuzzleCtrl::CoPump() {
  if (enabledPump) co_return;  // one copy at a time
  enabledPump = true;
  while (true) {
    if (state_ == GAMESTATE::OVER) {
      enabledPump = false;
      co_return;
    }
    co_await engine::NextFrame{};
    if ((state_ == GAMESTATE::PLAY || state_ == GAMESTATE::BONUS) && pump) pump = pump->Next();
  }
}

void PuzzleCtrl::RestartPump() {
  idlePump->ResetPump();
  matchPump->ResetPump();
  clearPump->ResetPump();
  failPump->ResetPump();
  pump = idlePump.get();
  StopRoutine(kCoPump);
  enabledPump = false;
  StartRoutine(std::string(kCoPump), CoPump());
}

bool PuzzleCtrl::IsClear() const { return grid && grid->GetRemainColorBubbleCount() <= 0; }
bool PuzzleCtrl::IsFailLevel() const { return IsOverMove(); }
bool PuzzleCtrl::IsOverMove() const { return remainCount <= 0; }
bool PuzzleCtrl::IsAllBubbleStable() const { return scoreInfo->matchBubbles.empty(); }

void PuzzleCtrl::ExecuteBonusTime() {
  DirectionActive(false, nullptr);
  GuideAreaActive(false);
  StartRoutine(CoClearAnimation());
}

// The clear bonus: what is left drops, then each move left becomes a bonus bubble. Until it is built
// the level ends a second after the clear.
engine::Routine PuzzleCtrl::CoClearAnimation() {
  co_await engine::WaitForSeconds{1};
  EndGame();
}

void PuzzleCtrl::ExecuteFail() {
  DirectionActive(false, nullptr);
  GuideAreaActive(false);
  if (remainCount > 0) return;
  engine::Log::Info("Game Over !!!");
  SetState(GAMESTATE::OVER);
  onPuzzleFail();
}
