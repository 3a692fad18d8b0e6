// Matching: what a landed shot takes, the pop queue with its chain reactions, and the bubbles that
// drop afterwards.
#include "platform/debugger.h"
#include "platform/hf_pool.h"
#include "puzzle/bubble_grid.h"
#include "puzzle/bubble_handler.h"
#include "puzzle/match_pump.h"
#include "puzzle/puzzle_ctrl.h"

// The landing pass. Until matching is built a landed shot takes nothing; the pass still ends as a
// real one does: the displaced ghost comes back, the unheld bubbles are listed and the next shooter
// comes.
void PuzzleCtrl::Match() {
  BubbleHandler* shot = moveShooter.get();
  if (!shot) {
    Hollyfen::Debugger::LogError("PuzzleCtrl.Match : moveShooter is null");
    return;
  }
  // A shot that did not join the board (a beam) has nothing left to do.
  if (!(grid && grid->Get(shot->x(), shot->y()) == shot)) {
    Hollyfen::HFPool::Abandon(shot->gameObject());
    moveShooter.Reset();
  }
  SetRemainGhost();
  matchPump->dropBubbles = GetUnlinkBubbles();
  CheckBooster(matchPump->dropBubbles);
}

std::vector<BubbleHandler*> PuzzleCtrl::GetUnlinkBubbles() {
  BubbleGrid* board = grid.get();
  if (!board || board->GetRemainCount() <= 0) return {};
  std::vector<BubbleHandler*> drops = board->GetUnLinkBubble(parkingStateInfo.destPoint.y);
  for (BubbleHandler* b : drops) b->state = BubbleState::Drop;
  // The play screen releases the launcher after its drop tutorial; with no screen to hear it, or
  // nothing dropping, the launcher is free at once.
  if (drops.empty() || isChallenge || !SendTutorial(1)) shooterState = ShooterState::Stay;
  return drops;
}

void PuzzleCtrl::SetRemainGhost() {
  if (BubbleGrid* board = grid.get()) board->SetRemainGhost();
}
