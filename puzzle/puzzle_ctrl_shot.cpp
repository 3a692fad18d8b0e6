// The shot: what leaves the launcher (an item bubble, paid as it leaves, or the front bubble) and its
// flight to the landing cell.
#include <algorithm>
#include <string>

#include "engine/time.h"
#include "platform/hf_pool.h"
#include "platform/hf_sound_helper.h"
#include "puzzle/bubble_grid.h"
#include "puzzle/bubble_handler.h"
#include "puzzle/bubble_kind.h"
#include "puzzle/puzzle_ctrl.h"
#include "scene/change_shine.h"

using engine::Vector3;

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

// The flight along movePaths, one point every `time` / points seconds whatever the frame rate: each
// frame shows the first point whose time has not come yet. A beam does not fly: it plays its beam
// from the launcher and never joins the board.
engine::Routine PuzzleCtrl::CoShoot(float time) {
  BubbleHandler* shot = moveShooter.get();
  if (!shot) co_return;
  if (shot->t() == Code(BubbleType::Beam)) {
    onFireReset(false);
    Hollyfen::HFSoundHelper::Play("bubble_beam");
    if (shot->bubbleInfo) shot->bubbleInfo->x = shot->bubbleInfo->y = -1;
    if (engine::Animator* beam = shot->GetAnimator()) {
      engine::GameObject* go = beam->gameObject();
      go->SetParent(gameObject());
      go->transform().SetPosition(shot->transform().position() + Vector3{0, 0, -kBeamNearer});
      beam->Play("play");
      StartRoutine(CoWaitAnimation(engine::Ref<engine::Animator>(beam)));
      go->transform().SetEulerAngles({0, 0, Vector2ToDegree(shooterDirection.xy()) - 90});
    }
    shooterState = ShooterState::Park;
    if (hasBeamBubble) {
      hasBeamBubble = false;
      scoreInfo->boosterPopCombo = -1;
    }
    co_return;
  }

  if (shot->t() == Code(BubbleType::Fire)) hasFireBubble = false;
  Hollyfen::HFSoundHelper::Play("bubble_shoot");
  shot->StartTail();
  // The flight ends early, where it stands, when a board placement drops the path; a level loaded
  // meanwhile takes the bubble back, and the flight is over.
  auto flying = [this, shot] { return moveShooter.get() == shot; };
  const float interval = movePaths.empty() ? 0 : time / static_cast<float>(movePaths.size());
  float elapsed = 0;
  for (size_t i = 0; i < movePaths.size(); ++i) {
    shot->transform().SetPosition(movePaths[i]);
    if (std::find(bounceSound.begin(), bounceSound.end(), static_cast<int32_t>(i)) != bounceSound.end())
      Hollyfen::HFSoundHelper::Play("bubble_bounce");
    while (elapsed < interval * static_cast<float>(i)) {
      co_await engine::NextFrame{};
      if (!flying()) co_return;
      elapsed += engine::Time::deltaTime();
    }
  }
  Hollyfen::HFSoundHelper::Play("bubble_join");
  shot->StopTail();
  // A shot the board cannot take stays the controller's: the match gives it back to the pool.
  if (BubbleGrid* board = grid.get()) board->Set(parkingStateInfo.destPoint, shot);
  shooterState = ShooterState::Park;
}

engine::Routine PuzzleCtrl::CoWaitAnimation(engine::Ref<engine::Animator> animator) {
  while (animator && AnimatorIsPlaying(animator.get())) co_await engine::NextFrame{};
  if (animator) Hollyfen::HFPool::Abandon(animator->gameObject());
}

bool PuzzleCtrl::AnimatorIsPlaying(const engine::Animator* animator) {
  if (!animator) return false;
  const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
  return info.length > info.normalizedTime;
}
