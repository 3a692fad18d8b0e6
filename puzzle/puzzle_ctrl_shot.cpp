// The shot: what leaves the launcher (an item bubble, paid as it leaves, or the front bubble) and its
// flight to the landing cell.
#include <string>

#include "puzzle/bubble_grid.h"
#include "puzzle/bubble_handler.h"
#include "puzzle/bubble_kind.h"
#include "puzzle/puzzle_ctrl.h"
#include "scene/change_shine.h"

void PuzzleCtrl::Shoot() {
  commonShootCount += 1;
  if (ChangeShine* shine = changeShine.get()) shine->StopAnimation();
  if (UseItem()) {
    if (btnCancel) btnCancel->SetActive(false);
    moveShooter = itemShooter;
    const int32_t t = moveShooter->t();
    onUseItem(std::string(BubbleKind::Name(t)), false);
    const int32_t level = LevelNumber();
    if ((level == kLightningTutorialLevel && t == Code(BubbleType::Lightning)) ||
        (level == kRainbowTutorialLevel && t == Code(BubbleType::Rainbow)))
      commonShootCount = 0;
  } else {
    moveShooter = shooter;
    const int32_t t = moveShooter ? moveShooter->t() : Code(BubbleType::Normal);
    if (t == Code(BubbleType::Beam) || t == Code(BubbleType::Fire)) onUseItem(std::string(BubbleKind::Name(t)), true);
  }
  shooterState = ShooterState::None;
  StartRoutine(CoShoot(static_cast<float>(movePaths.size()) / 100.0f));
}

// The flight along movePaths. Until the flight is built the shot lands at once: a beam fires where it
// stands and never joins the board; any other bubble goes into its landing cell.
engine::Routine PuzzleCtrl::CoShoot(float /*time*/) {
  BubbleHandler* shot = moveShooter.get();
  if (!shot) co_return;
  if (shot->t() == Code(BubbleType::Beam)) {
    onFireReset(false);
    shot->bubbleInfo->x = shot->bubbleInfo->y = -1;
    shooterState = ShooterState::Park;
    if (hasBeamBubble) {
      hasBeamBubble = false;
      scoreInfo->boosterPopCombo = -1;
    }
    co_return;
  }
  if (shot->t() == Code(BubbleType::Fire)) hasFireBubble = false;
  if (BubbleGrid* board = grid.get()) board->Set(parkingStateInfo.destPoint, shot);
  shooterState = ShooterState::Park;
}
