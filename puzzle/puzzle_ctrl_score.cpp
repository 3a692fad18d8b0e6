// Scores, combos, drops and the two booster gauges.
#include "puzzle/bubble_progress.h"
#include "puzzle/puzzle_ctrl.h"

void PuzzleCtrl::InitComboScore() {
  scoreInfo->popScore = 0;
  scoreInfo->dropScore = 0;
  scoreInfo->popComboPositions.clear();
  scoreInfo->dropComboPositions.clear();
  scoreInfo->matchBubbles.clear();
  prevMatchBubbleCount = 0;
  testTime = 0;
}

// The pop combo of the turn. Until scoring is built a turn changes no combo.
void PuzzleCtrl::SetPopCombo() {}

// The fall of the unheld bubbles. Until drops are built nothing falls.
void PuzzleCtrl::Drop(const std::vector<BubbleHandler*>& /*dropBubbles*/) {}

// The drop combo of the turn.
void PuzzleCtrl::SetDropCombo() {}

// The beam gauge's step; until the gauges are built it only brings the next shooter.
void PuzzleCtrl::CheckBooster(const std::vector<BubbleHandler*>& /*dropBubbles*/) { GenerateShooter(false, true); }

void PuzzleCtrl::ShowScore() {
  if (scoreText) scoreText->SetText(ScoreLabel(scoreInfo->score));
  if (scoreProgress) scoreProgress->SetProgress(*scoreInfo);
}
