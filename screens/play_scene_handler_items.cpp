// The booster bar and the tutorial steps of the play screen, as far as the level's play needs them:
// the boosters open with the level, the bar shows which are open, a tap on the swap arrows swaps the
// shooters and counts, and every tutorial step releases the launcher (no tutorial is shown yet). The
// bar's own buttons, the booster store and the tutorial popups build on these.
#include "data/level.h"
#include "engine/render/sprite_renderer.h"
#include "platform/wallet.h"
#include "screens/play_scene_handler.h"

namespace {

// The 1-based level numbers after which each booster is open.
constexpr int kFireFrom = 1;
constexpr int kBeamFrom = 5;
constexpr int kRainbowFrom = 11;
constexpr int kLightningFrom = 18;
constexpr float kLockedAlpha = 0.35f;

void Dim(engine::GameObject* button, bool open) {
  if (!button) return;
  for (engine::SpriteRenderer* sprite : button->GetComponentsInChildren<engine::SpriteRenderer>())
    sprite->SetColor(sprite->color().WithAlpha(open ? 1 : kLockedAlpha));
}

}  // namespace

void PlaySceneHandler::CheckUnlockItem() {
  PuzzleCtrl* pc = puzzleCtrl.get();
  if (!pc) return;
  const int n = currentlevel ? currentlevel->levelNumber + 1 : 0;
  pc->isUnlockFire = isEdit || n > kFireFrom;
  pc->isUnlockLightning = isEdit || n > kLightningFrom;
  pc->isUnlockRainbow = isEdit || n > kRainbowFrom;
  pc->isUnlockBeam = isEdit || n > kBeamFrom;
}

void PlaySceneHandler::SetItemActive() {
  PuzzleCtrl* pc = puzzleCtrl.get();
  if (!pc) return;
  Dim(fire.get(), pc->isUnlockFire);
  Dim(lightning.get(), pc->isUnlockLightning);
  Dim(rainbow.get(), pc->isUnlockRainbow);
  Dim(beam.get(), pc->isUnlockBeam);
}

void PlaySceneHandler::SetFireActive(bool active) {
  if (PuzzleCtrl* pc = puzzleCtrl.get()) Dim(fire.get(), active && pc->isUnlockFire);
}

void PlaySceneHandler::OnChangedItem(const Hollyfen::InventoryItem& /*item*/, int /*delta*/) { SetItemActive(); }

void PlaySceneHandler::OnClickBallChange() {
  ballChangeCount += 1;
  if (PuzzleCtrl* pc = puzzleCtrl.get()) pc->BallChange();
}

void PlaySceneHandler::ShowTutorial(int /*step*/) {
  if (PuzzleCtrl* pc = puzzleCtrl.get()) pc->shooterState = ShooterState::Stay;
}
