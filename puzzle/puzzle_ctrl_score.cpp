// Scores, combos, drops and the two booster gauges.
//
// A turn's pops report their points as they end; once the last has reported the Match phase runs
// SetPopCombo, Drop and SetDropCombo. comboScore counts the popping turns since the last turn without a
// pop (plus 1): the pops of a turn use the value from before it, its falls the value after it.
#include <algorithm>
#include <array>
#include <string_view>

#include "data/data_container.h"
#include "data/root.h"
#include "data/user_data.h"
#include "engine/random.h"
#include "engine/tween/tween.h"
#include "platform/debugger.h"
#include "platform/hf_pool.h"
#include "puzzle/bubble_combo_score_handler.h"
#include "puzzle/bubble_grid.h"
#include "puzzle/bubble_handler.h"
#include "puzzle/bubble_progress.h"
#include "puzzle/combo_progress.h"
#include "puzzle/coordinate.h"
#include "puzzle/puzzle_ctrl.h"

using engine::Vector3;
using Hollyfen::Debugger;
using Hollyfen::HFPool;

namespace {

constexpr std::array<std::string_view, 6> kCompliments = {"GOOD!", "GREAT!", "COOL!", "NICE!", "AWESOME!", "AMAZING!"};
constexpr float kComplimentDepth = -55;  // in front of the board
constexpr float kDropSpread = 3;         // a fall lands up to this far to either side
constexpr float kDropLandRange = 0.5f;   // and up to this far above the bottom
constexpr float kDropStagger = 0.01f;    // seconds between the starts of two falls
// Divides the height: 5.7 units take 0.6 s, and from 7.6 units up kDropLongest holds the time at
// 0.8 s. A height of zero or less gets kDropShortest instead.
constexpr float kDropPerUnit = 9.5f;     // units of height per second of fall
constexpr float kDropShortest = 0.55f;   // a fall that starts at or below its landing
constexpr float kDropLongest = 0.8f;
constexpr float kDropJitter = 0.05f;
constexpr float kDropSettle = 0.3f;      // after the last fall has landed
constexpr float kChargeNearer = 20;      // the gauge copy flies in front of the board
constexpr float kChargeSeconds = 0.3f;
constexpr float kChargeScale = 0.5f;

// The user's record, when the data is loaded.
Data::UserDataRecord* UserRecord() {
  // Null until both the root and its user data exist; the gauge routines then pass false to
  // SetArrow.
  Data::Root* root = Data::DataContainer<Data::Root>::instance();
  return root && root->userdata ? &root->userdata->record() : nullptr;
}

}  // namespace

// Clears what one turn collects. comboScore, popCombo, dropCombo and the booster counts are left
// alone because they carry over from turn to turn.
void PuzzleCtrl::InitComboScore() {
  scoreInfo->popScore = 0;
  scoreInfo->dropScore = 0;
  scoreInfo->popComboPositions.clear();
  scoreInfo->dropComboPositions.clear();
  scoreInfo->matchBubbles.clear();
  prevMatchBubbleCount = 0;
  testTime = 0;
}

// ----- combos -----

void PuzzleCtrl::SetPopCombo() {
  ScoreInfo& s = *scoreInfo;
  // A turn without a pop sets popCombo to -1, so the next popping turn brings it to 0 and only the
  // one after that, at 1, earns a compliment. comboScore is not reset here: the falls of this turn
  // still have to read it, and SetDropCombo resets it afterwards.
  if (s.popScore <= 0) {
    s.popCombo = -1;
    return;
  }
  // Raised before Drop runs, so the falls see the new value: on a first popping turn it goes from
  // 1 to 2. popCombo stops at boosterComboCount, while comboScore has no cap here.
  s.comboScore += 1;
  if (s.popCombo < boosterComboCount) s.popCombo += 1;
  if (s.popCombo > 0) StartRoutine(CoPopComboAnimation(0));
}

// Has to follow Drop, which fills dropScore and reads comboScore as it starts the falls. A turn
// that pops but drops nothing leaves dropCombo as it was.
void PuzzleCtrl::SetDropCombo() {
  ScoreInfo& s = *scoreInfo;
  if (s.popScore <= 0) {
    s.comboScore = 1;
    s.dropCombo = 1;
  } else if (s.dropScore > 0) {
    s.dropCombo += 1;
  }
  // From 1, the first turn with falls gives 2 and the second gives 3, which shows the compliment
  // one second later. After a turn without a pop dropCombo is 1, so its falls show none.
  if (s.dropScore > 0 && s.dropCombo >= 3) StartRoutine(CoDropComboAnimation(1));
}

// ----- drops -----

void PuzzleCtrl::Drop(const std::vector<BubbleHandler*>& dropBubbles) {
  StartRoutine(CoDropBubble(dropBubbles, [](float) {}, false));
}

// Takes the views off the board and starts their falls without suspending, so the sums are
// complete when Drop returns. returnTime receives the time until the last fall has settled, or 0
// for an empty list.
engine::Routine PuzzleCtrl::CoDropBubble(std::vector<BubbleHandler*> dropBubbles, std::function<void(float)> returnTime,
                                         bool /*isClear*/) {
  float total = 0;
  if (!dropBubbles.empty()) {
    const BubbleHandler* shot = moveShooter.get();
    // Settled now and handed to the callbacks, because moveShooter may name another shot, or none,
    // by the time the bubbles land.
    const bool ordinary = shot && shot->bubbleInfo && shot->t() == Code(BubbleType::Normal);
    const Vector3 bottom = dropPosition ? dropPosition->transform().position() : Vector3{0, -10, 0};
    for (size_t i = 0; i < dropBubbles.size(); ++i) {
      BubbleHandler* d = dropBubbles[i];
      if (!d) continue;
      const float offset = kDropStagger * static_cast<float>(i);
      LeaveInFlight(d);
      const Vector3 p = d->transform().position();
      Vector3 target{std::clamp(engine::Random::Range(p.x - kDropSpread, p.x + kDropSpread), minX, maxX),
                     bottom.y + engine::Random::Range(0.0f, kDropLandRange), bottom.z};
      // Read before the board lets go of the view, so the animation gets the cell it fell from.
      // Destroy goes by cell, hence the check that the board still holds this view.
      const Point cell{d->x(), d->y()};
      if (OnBoard(d)) grid->Destroy(cell);
      const float e = (p.y - target.y) / kDropPerUnit;
      const float fall = e <= 0 ? kDropShortest : std::min(e, kDropLongest);
      const float jitter = engine::Random::Range(-kDropJitter, kDropJitter);
      // The longest fall decides, not the last one started. The fifth view (offset 0.04) falling
      // 7.6 units gives 0.04 + 0.8 + 0.3 = 1.14 s, give or take the jitter.
      total = std::max(total, offset + fall + jitter + kDropSettle);
      // This sum tells SetDropCombo at once that something fell; the player's score grows later,
      // when OnDropBubble reports each landing.
      scoreInfo->dropScore += d->dropScore;
      scoreInfo->dropComboPositions.push_back(target);
      // Kept as off the board, since the grid no longer names the view and a new level must still
      // find it. comboScore is taken before SetDropCombo can reset it: at 3, a fall worth 20
      // brings 20 * (3 - 1) = 40.
      StartViewRoutine(d,
                       d->CoAnimationDrop(offset, fall + jitter, p, target, cell,
                                          [this, ordinary](BubbleHandler* v, int32_t score) { OnDropBubble(v, score, ordinary); },
                                          scoreInfo->comboScore),
                       true);
    }
  }
  if (returnTime) returnTime(total);
  co_return;
}

// The points are credited before the view is checked, so a lost view costs no score.
void PuzzleCtrl::OnDropBubble(BubbleHandler* view, int32_t score, bool ordinaryShot) {
  CreditScore(score);
  if (!Debugger::Assert(view != nullptr, "CoDropBubble handler == null")) return;
  // The count may pass the gauge's size by one: with a size of 2 it stops at 3. hasFireBubble
  // turns true only when a copy reaches the gauge, so further falls can land and count before
  // that.
  if (state_ == GAMESTATE::PLAY && isUnlockFire && !hasFireBubble && ordinaryShot &&
      scoreInfo->dropCount <= boosterDropCount) {
    scoreInfo->dropCount += 1;
    // Must come before ReturnToPool, because the copy takes its data and position from this view.
    ChargeBooster(view);
  }
  ReturnToPool(view);
}

// ----- the fire gauge -----

void PuzzleCtrl::ChargeBooster(BubbleHandler* handler) {
  if (!handler || !handler->bubbleInfo) return;
  // A second view makes the flight, since the fallen one goes back to the pool right away.
  auto* copy = HFPool::GetItem<BubbleHandler>(BubbleHandler::kTemplateName, gameObject());
  if (!copy) return;
  copy->SetData(handler->bubbleInfo, BubbleState::Stay);
  copy->transform().SetLocalScale(Coordinate::sizeX);
  copy->transform().SetPosition(handler->transform().position() + Vector3{0, 0, -kChargeNearer});
  StartViewRoutine(copy, CoChargeBooster(copy), true);
}

engine::Routine PuzzleCtrl::CoChargeBooster(BubbleHandler* handler) {
  engine::Ref<BubbleHandler> copy(handler);
  handler->StartShooterComboTail();
  const Vector3 gauge = fireComboProgress ? fireComboProgress->transform().position() : handler->transform().position();
  engine::Tween::Move(handler->transform(), gauge + Vector3{0, 0, -kChargeNearer}, kChargeSeconds);
  engine::Tween::Scale(handler->transform(), kChargeScale, kChargeSeconds);
  co_await engine::WaitForSeconds{kChargeSeconds};

  // Shows the count as it stands on arrival, which may already include falls that landed after
  // this copy set off.
  if (ComboProgress* g = fireComboProgress.get()) g->SetGauge(boosterDropCount, scoreInfo->dropCount);
  // Several copies can arrive with the count full; the flag lets only the first of them raise the
  // charge.
  if (!hasFireBubble && scoreInfo->dropCount >= boosterDropCount) {
    hasFireBubble = true;
    if (state_ == GAMESTATE::PLAY) onBoosterFire();
    const Data::UserDataRecord* record = UserRecord();
    if (ComboProgress* g = fireComboProgress.get()) g->SetArrow(record && record->isFirstFireBooster);
    DOScale();
  }
  // ReturnToPool also stops the routines kept for this view, this one among them, so it stays the
  // last step.
  if (BubbleHandler* c = copy.get()) {
    c->StopTail();
    ReturnToPool(c);
  }
}

// ----- the beam gauge -----

void PuzzleCtrl::CheckBooster(const std::vector<BubbleHandler*>& /*dropBubbles*/) {
  ScoreInfo& s = *scoreInfo;
  const BubbleHandler* shot = moveShooter.get();
  const bool ordinary = shot && shot->bubbleInfo && shot->t() == Code(BubbleType::Normal);
  // Fixed before the flag can change below. An item shot that pops neither adds to the gauge nor
  // empties it.
  const bool counts = isUnlockBeam && !hasBeamBubble && ordinary;
  // Any shot without a pop empties the gauge, item shots included, unless a charge is pending.
  if (s.popScore <= 0) {
    if (!hasBeamBubble) {
      s.boosterPopCombo = -1;
      if (ComboProgress* g = beamComboProgress.get()) g->InitGauge();
    }
  } else if (counts && s.boosterPopCombo < boosterComboCount) {
    s.boosterPopCombo += 1;
  }
  if (counts) {
    if (!isChallenge && s.boosterPopCombo == 0) SendTutorial(3);
    if (ComboProgress* g = beamComboProgress.get()) g->SetGauge(boosterComboCount, s.boosterPopCombo + 1);
    // boosterPopCombo starts at -1, so the gauge shows it plus 1. With a size of 3, three popping
    // shots give 0, 1 and 2, and the third charges the beam.
    if (s.boosterPopCombo + 1 >= boosterComboCount) {
      hasBeamBubble = true;
      if (state_ == GAMESTATE::PLAY) onBoosterBeam();
      const Data::UserDataRecord* record = UserRecord();
      if (ComboProgress* g = beamComboProgress.get()) g->SetArrow(record && record->isFirstBeamBooster);
    }
  }
  // Runs on every path, so the queue advances whatever the gauge did.
  GenerateShooter(false, true);
}

// ----- compliments -----

engine::Routine PuzzleCtrl::CoPopComboAnimation(float returnTime) {
  // Where it shows is this turn's; a shot landing meanwhile starts another turn.
  const bool any = !scoreInfo->popComboPositions.empty();
  const Vector3 at = GetComboPosition(scoreInfo->popComboPositions);
  if (returnTime > 0) co_await engine::WaitForSeconds{returnTime};
  if (any) ShowCompliment(at);
  if (scoreProgress) scoreProgress->SetProgress(*scoreInfo);
}

engine::Routine PuzzleCtrl::CoDropComboAnimation(float returnTime) {
  // Read before the wait, because InitComboScore may empty the list for a new turn within that
  // second.
  const bool any = !scoreInfo->dropComboPositions.empty();
  const Vector3 at = GetComboPosition(scoreInfo->dropComboPositions);
  if (returnTime > 0) co_await engine::WaitForSeconds{returnTime};
  if (any) ShowCompliment(at);
}

void PuzzleCtrl::ShowCompliment(Vector3 at) {
  engine::GameObject* area = gameObject()->parent() ? gameObject()->parent() : gameObject();
  auto* text = HFPool::GetItem<BubbleComboScoreHandler>(BubbleComboScoreHandler::kTemplateName, area);
  if (!text) return;
  text->transform().SetPosition({at.x, at.y, at.z + kComplimentDepth});
  text->SetData(kCompliments[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(kCompliments.size())))]);
}

// Takes the middle of the outermost x values, not the average, and a point 1.5 below the lowest y.
// For x of -2, 4 and 0 with a lowest y of 1 it gives (1, -0.5, 0). An empty list gives the origin,
// which the callers skip through their own flag.
Vector3 PuzzleCtrl::GetComboPosition(const std::vector<Vector3>& positions) {
  if (positions.empty()) return {};
  float lo = positions.front().x, hi = lo, low = positions.front().y;
  for (const Vector3& p : positions) {
    lo = std::min(lo, p.x);
    hi = std::max(hi, p.x);
    low = std::min(low, p.y);
  }
  return {(lo + hi) / 2, low - 1.5f, 0};
}

void PuzzleCtrl::ShowScore() {
  if (scoreText) scoreText->SetText(ScoreLabel(scoreInfo->score));
  if (scoreProgress) scoreProgress->SetProgress(*scoreInfo);
}
