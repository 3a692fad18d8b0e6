// The booster bar of the play screen: which boosters the level opens, how each button looks (locked,
// pending, charged, counted, free on its level), what a tap does (take the charged booster, take one
// from the wallet, or offer the booster store and take the one bought), the item cancel and the
// shooter swap. Then the tutorial steps: the launcher held around the level's tutorial popup, the
// arrow's target, and the boosters the first lightning and rainbow tutorials give.
#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "data/level.h"
#include "platform/debugger.h"
#include "platform/hf_sound_helper.h"
#include "platform/wallet.h"
#include "puzzle/bubble_handler.h"
#include "puzzle/bubble_type.h"
#include "scene/scene.h"
#include "screens/bubble_items.h"
#include "screens/item.h"
#include "screens/play_scene_handler.h"
#include "screens/player_record.h"
#include "screens/tutorial_popup.h"

namespace {

// The 1-based level numbers after which each booster is open.
constexpr int kFireFrom = 1;
constexpr int kBeamFrom = 5;
constexpr int kRainbowFrom = 11;
constexpr int kLightningFrom = 18;
// The levels (from 1) whose tutorial hands out the booster: there it is free and unlimited.
constexpr int kFreeLightningLevel = 19;
constexpr int kFreeRainbowLevel = 12;
// What the first lightning and rainbow tutorials give, once per player.
constexpr int kTutorialGift = 2;
constexpr const char* kTutorialGiftReason = "UNLOCK";
// The step whose tutorial waits for the drop to be seen first, and the wait.
constexpr int kDropStep = 1;
constexpr float kDropStepDelay = 3;
// The step that follows a gift's tutorial.
constexpr int kGiftStep = 5;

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

// ----- tutorials -----

void PlaySceneHandler::ShowTutorial(int step) {
  if (Scene::IsPopupOpen(TutorialPopupHandler::kName)) return;
  StartRoutine(CoShowTutorial(step));
}

engine::Routine PlaySceneHandler::CoShowTutorial(int step) {
  PuzzleCtrl* pc = puzzleCtrl.get();
  if (!pc) co_return;
  const ShooterState saved = pc->shooterState;
  // Steps 1 to 4 show once per attempt; afterwards they only release the launcher.
  bool* const flags[] = {&isShowTutorialStep1, &isShowTutorialStep2, &isShowTutorialStep3, &isShowTutorialStep4};
  if (step >= 1 && step <= 4) {
    bool& due = *flags[step - 1];
    if (!due) {
      pc->shooterState = ShooterState::Stay;
      co_return;
    }
    due = false;
    pc->shooterState = ShooterState::None;
  }
  const TutorialInfo::Tutorial* tutorial =
      isEdit || !currentlevel ? nullptr : TutorialInfo::GetTutorial(currentlevel->levelNumber + 1, step);
  if (!tutorial) {
    pc->shooterState = ShooterState::Stay;
    co_return;
  }
  const int attempt = tutorialAttempt_;
  if (step == kDropStep) {
    co_await engine::WaitForSeconds{kDropStepDelay};
    // A replay or the next level in the meantime has its own launcher and tutorials.
    if (attempt != tutorialAttempt_ || !puzzleCtrl) co_return;
  }
  std::vector<std::any> param{tutorial, static_cast<engine::Camera*>(cam.get()), TutorialTarget(*tutorial)};
  OpenPopup(
      TutorialPopupHandler::kName, std::move(param), true,
      [this, tutorial, saved, attempt](const std::any&) { OnCloseTutorial(*tutorial, saved, attempt); }, {});
}

engine::GameObject* PlaySceneHandler::TutorialTarget(const TutorialInfo::Tutorial& tutorial) const {
  const PuzzleCtrl* pc = puzzleCtrl.get();
  const std::string_view type = tutorial.arrowType;
  auto button = [](const engine::Ref<Item>& item) { return item ? item->gameObject() : nullptr; };
  if (type == TutorialInfo::kGuide || type == TutorialInfo::kShooter) return pc ? pc->currentPosition.get() : nullptr;
  if (type == TutorialInfo::kGuide2) return leftLine.get();
  if (type == TutorialInfo::kPoint) {
    BubbleHandler* bubble = pc ? pc->GetGridPointSceneObject(tutorial.point) : nullptr;
    return bubble ? bubble->gameObject() : nullptr;
  }
  if (type == TutorialInfo::kSwitch) return boxTutorialPosition.get();
  if (type == TutorialInfo::kFire) return button(fire);
  if (type == TutorialInfo::kLightning) return button(lightning);
  if (type == TutorialInfo::kRainbow) return button(rainbow);
  if (type == TutorialInfo::kBeam) return button(beam);
  return nullptr;
}

void PlaySceneHandler::OnCloseTutorial(const TutorialInfo::Tutorial& tutorial, ShooterState saved, int attempt) {
  PuzzleCtrl* pc = puzzleCtrl.get();
  if (!pc || attempt != tutorialAttempt_) return;
  pc->shooterState = saved;
  if (saved != ShooterState::Stay && saved != ShooterState::None)
    Hollyfen::Debugger::LogError("error " + std::string(Name(saved)));
  if (saved == ShooterState::None) pc->shooterState = ShooterState::Stay;

  if (tutorial.arrowType == TutorialInfo::kSwitch) {
    OnClickBallChange();
    return;
  }
  if (tutorial.step != 0) return;
  Data::UserDataRecord* record = PlayerRecord::Get();
  if (!record) return;
  if (tutorial.num == kFreeLightningLevel)
    GiveTutorialItem("lightning", record->isUnlockLightningItem, &PuzzleCtrl::BallLightning);
  else if (tutorial.num == kFreeRainbowLevel)
    GiveTutorialItem("rainbow", record->isUnlockRainbowItem, &PuzzleCtrl::BallRainbow);
}

void PlaySceneHandler::GiveTutorialItem(std::string_view id, bool& given, void (PuzzleCtrl::*take)(bool)) {
  if (!given) {
    Hollyfen::Wallet::Gain(id, kTutorialGift, kTutorialGiftReason);
    // Saved before the record that says it was given, so a crash between them cannot lose the gift.
    Hollyfen::Wallet::Save();
    given = true;
    PlayerRecord::Save();
  }
  (puzzleCtrl.get()->*take)(false);
  ShowTutorial(kGiftStep);
}
