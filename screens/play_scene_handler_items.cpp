// The booster bar of the play screen: which boosters the level opens, how each button looks (locked,
// pending, charged, counted, free on its level), what a tap does (take the charged booster, take one
// from the wallet, or offer the booster store and take the one bought), the item cancel and the
// shooter swap.
#include <string_view>

#include "data/level.h"
#include "platform/hf_sound_helper.h"
#include "platform/wallet.h"
#include "puzzle/bubble_type.h"
#include "screens/bubble_items.h"
#include "screens/item.h"
#include "screens/play_scene_handler.h"
#include "screens/player_record.h"

namespace {

// The 1-based level numbers after which each booster is open.
constexpr int kFireFrom = 1;
constexpr int kBeamFrom = 5;
constexpr int kRainbowFrom = 11;
constexpr int kLightningFrom = 18;
// The levels (from 1) whose tutorial hands out the booster: there it is free and unlimited.
constexpr int kFreeLightningLevel = 19;
constexpr int kFreeRainbowLevel = 12;

int Count(std::string_view id) { return Hollyfen::Wallet::GetItemCount(id); }

bool IsPending(const PuzzleCtrl& pc, BubbleType type) { return pc.CurrentItemType() == static_cast<int32_t>(type); }

}  // namespace

int PlaySceneHandler::LevelNumberFromOne() const { return currentlevel ? currentlevel->levelNumber + 1 : 0; }

void PlaySceneHandler::CheckUnlockItem() {
  PuzzleCtrl* pc = puzzleCtrl.get();
  if (!pc) return;
  const int n = LevelNumberFromOne();
  pc->isUnlockFire = isEdit || n > kFireFrom;
  pc->isUnlockLightning = isEdit || n > kLightningFrom;
  pc->isUnlockRainbow = isEdit || n > kRainbowFrom;
  pc->isUnlockBeam = isEdit || n > kBeamFrom;
}

void PlaySceneHandler::SetItemActive() {
  PuzzleCtrl* pc = puzzleCtrl.get();
  if (!pc) return;
  const int n = LevelNumberFromOne();
  // Fire and beam: charged by their gauges.
  auto charged = [pc](Item* button, bool unlocked, BubbleType type, bool full, std::string_view id) {
    if (!button) return;
    if (!unlocked)
      button->SetItemActive(false, false, false, Count(id));
    else if (IsPending(*pc, type))
      button->SetItemActive(false, true, false, Count(id));
    else if (full)
      button->SetBooster();
    else
      button->SetItemActive(true, true, false, Count(id));
  };
  // Lightning and rainbow: free on the level of their tutorial.
  auto counted = [pc](Item* button, bool unlocked, BubbleType type, bool unlimited, std::string_view id) {
    if (!button) return;
    if (!unlocked)
      button->SetItemActive(false, false, unlimited, Count(id));
    else
      button->SetItemActive(!IsPending(*pc, type), true, unlimited, Count(id));
  };
  charged(fire.get(), pc->isUnlockFire, BubbleType::Fire, pc->hasFireBubble, "fire");
  counted(lightning.get(), pc->isUnlockLightning, BubbleType::Lightning, n == kFreeLightningLevel, "lightning");
  counted(rainbow.get(), pc->isUnlockRainbow, BubbleType::Rainbow, n == kFreeRainbowLevel, "rainbow");
  charged(beam.get(), pc->isUnlockBeam, BubbleType::Beam, pc->hasBeamBubble, "beam");
}

void PlaySceneHandler::SetFireActive(bool active) {
  PuzzleCtrl* pc = puzzleCtrl.get();
  if (Item* button = fire.get(); pc && button) button->SetItemActive(active, pc->isUnlockFire, false, Count("fire"));
}

void PlaySceneHandler::OnChangedItem(const Hollyfen::InventoryItem& /*item*/, int /*delta*/) { SetItemActive(); }

// ----- taps -----

bool PlaySceneHandler::CanTakeItem(bool unlocked) const {
  const PuzzleCtrl* pc = puzzleCtrl.get();
  // A pending item or a shooter still moving (a swap, an item appearing) takes no second one.
  return pc && unlocked && pc->State() == GAMESTATE::PLAY && pc->shooterState == ShooterState::Stay &&
         pc->ballChangeState == BallChangeState::None && pc->CurrentItemType() == static_cast<int32_t>(BubbleType::Normal);
}

void PlaySceneHandler::OfferItemStore(BubbleItems kind, void (PuzzleCtrl::*take)(bool)) {
  OpenPopup(
      std::string(kItemStorePopup), kind, true,
      [this, take](const std::any& result) {
        const bool* bought = std::any_cast<bool>(&result);
        if (PuzzleCtrl* pc = puzzleCtrl.get(); pc && bought && *bought) (pc->*take)(true);
      },
      false);
}

void PlaySceneHandler::TakeChargedOrCounted(BubbleItems kind, std::string_view id, bool charged, bool& isFirst,
                                            int tutorialStep, void (PuzzleCtrl::*take)(bool)) {
  PuzzleCtrl* pc = puzzleCtrl.get();
  if (charged) {
    (pc->*take)(false);
    if (isFirst) {
      isFirst = false;
      PlayerRecord::Save();
    }
    ShowTutorial(tutorialStep);
  } else if (Count(id) > 0) {
    (pc->*take)(true);
  } else {
    OfferItemStore(kind, take);
  }
}

void PlaySceneHandler::TakeFreeOrCounted(BubbleItems kind, std::string_view id, int freeLevel,
                                         void (PuzzleCtrl::*take)(bool)) {
  if (LevelNumberFromOne() == freeLevel || Count(id) > 0)
    (puzzleCtrl.get()->*take)(true);
  else
    OfferItemStore(kind, take);
}

void PlaySceneHandler::OnClickFire() {
  PuzzleCtrl* pc = puzzleCtrl.get();
  Data::UserDataRecord* record = PlayerRecord::Get();
  if (!pc || !record || !CanTakeItem(pc->isUnlockFire)) return;
  Hollyfen::HFSoundHelper::Play("item_fire");
  TakeChargedOrCounted(BubbleItems::Fire, "fire", pc->hasFireBubble, record->isFirstFireBooster, 2,
                       &PuzzleCtrl::BallFire);
}

void PlaySceneHandler::OnClickBeam() {
  PuzzleCtrl* pc = puzzleCtrl.get();
  Data::UserDataRecord* record = PlayerRecord::Get();
  if (!pc || !record || !CanTakeItem(pc->isUnlockBeam)) return;
  Hollyfen::HFSoundHelper::Play("item_firecracker");
  TakeChargedOrCounted(BubbleItems::Beam, "beam", pc->hasBeamBubble, record->isFirstBeamBooster, 4,
                       &PuzzleCtrl::BallBeam);
}

void PlaySceneHandler::OnClickLightning() {
  PuzzleCtrl* pc = puzzleCtrl.get();
  if (!pc || !CanTakeItem(pc->isUnlockLightning)) return;
  Hollyfen::HFSoundHelper::Play("item_lightning");
  TakeFreeOrCounted(BubbleItems::Lightning, "lightning", kFreeLightningLevel, &PuzzleCtrl::BallLightning);
}

void PlaySceneHandler::OnClickRainbow() {
  PuzzleCtrl* pc = puzzleCtrl.get();
  if (!pc || !CanTakeItem(pc->isUnlockRainbow)) return;
  Hollyfen::HFSoundHelper::Play("item_rainbow");
  TakeFreeOrCounted(BubbleItems::Rainbow, "rainbow", kFreeRainbowLevel, &PuzzleCtrl::BallRainbow);
}

void PlaySceneHandler::OnClickItemCancel() {
  if (PuzzleCtrl* pc = puzzleCtrl.get()) pc->ItemCancel();
}

void PlaySceneHandler::OnClickBallChange() {
  ballChangeCount += 1;
  if (PuzzleCtrl* pc = puzzleCtrl.get()) pc->BallChange();
}

void PlaySceneHandler::ShowTutorial(int /*step*/) {
  if (PuzzleCtrl* pc = puzzleCtrl.get()) pc->shooterState = ShooterState::Stay;
}
