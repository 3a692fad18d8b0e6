// The special kinds: the spike that swallows a shot and the wood it breaks on, how each kind reacts
// when the pop queue takes it, and the changes of a turn (morph colours, ghosts and spikes switching,
// the clouds left alone).
#include <algorithm>
#include <string>

#include "data/level.h"
#include "engine/random.h"
#include "engine/render/animator.h"
#include "engine/tween/tween.h"
#include "platform/debugger.h"
#include "platform/hf_pool.h"
#include "platform/hf_sound_helper.h"
#include "puzzle/bubble_grid.h"
#include "puzzle/bubble_handler.h"
#include "puzzle/bubble_score_handler.h"
#include "puzzle/color_code.h"
#include "puzzle/coordinate.h"
#include "puzzle/puzzle_ctrl.h"

using engine::Vector3;

namespace {

constexpr float kSwallowSeconds = 0.3f;
constexpr float kSwallowScale = 0.5f;
constexpr float kSwallowNearer = 1;
constexpr float kScoreNearer = 55;      // a wood hit's number, in front of the bubble
constexpr int kRecolorLines = 10;       // paint and water balloons take the colours of this many rows
constexpr int kWaterballoonRings = 2;
constexpr float kChangeSeconds = 0.3f;  // what the per-turn changes report when something changed
constexpr float kCloudWait = 0.5f;
constexpr const char* kRainbowSound = "27_item rainbow paint";

bool Is(const BubbleHandler* b, BubbleType kind) { return b->t() == Code(kind); }

// Keeps the order and any duplicates, so a colour listed twice holds two places when Draw picks an
// index.
std::vector<int32_t> SingleColors(const std::vector<int32_t>& colors) {
  std::vector<int32_t> out;
  for (int32_t c : colors)
    if (ColorCode::IsSingle(c)) out.push_back(c);
  return out;
}

// Picks one entry by index, 0 to size - 1. An empty list gives false and leaves out as it was, so
// callers recolour only on true.
bool Draw(const std::vector<int32_t>& colors, int32_t& out) {
  if (colors.empty()) return false;
  out = colors[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(colors.size())))];
  return true;
}

}  // namespace

// ----- a shot that makes no group -----

engine::Routine PuzzleCtrl::CoSpikeBubble(BubbleHandler* spikeBubble) {
  // Refs rather than plain pointers, because the shot is used again after the wait and has to be
  // tested once more by then.
  engine::Ref<BubbleHandler> shot = moveShooter;
  engine::Ref<BubbleHandler> spike(spikeBubble);
  if (!shot) co_return;
  // The cell is freed before the shot moves off, so the board no longer holds a bubble that is
  // shrinking away.
  if (OnBoard(shot.get())) grid->Destroy({shot->x(), shot->y()});
  // Without a spike the shot shrinks on the spot. The smaller z brings it in front of the spike as
  // it goes in.
  Vector3 into = spike ? spike->transform().position() : shot->transform().position();
  into.z -= kSwallowNearer;
  engine::Tween::Move(shot->transform(), into, kSwallowSeconds);
  engine::Tween::Scale(shot->transform(), kSwallowScale, kSwallowSeconds);
  shot->StartTail();
  co_await engine::WaitForSeconds{kSwallowSeconds};
  if (shot) ReturnToPool(shot.get());
}

// There is no wait in here: the shot leaves its cell, its match animation is started, and the
// callback gives the view back to the pool when the animation calls it.
engine::Routine PuzzleCtrl::CoWoodBubble() {
  BubbleHandler* shot = moveShooter.get();
  if (!shot || !shot->bubbleInfo) co_return;
  if (OnBoard(shot)) grid->Destroy({shot->x(), shot->y()});
  // It pops alone and scores nothing.
  StartViewRoutine(shot,
                   shot->CoAnimationMatch(static_cast<BubbleType>(shot->t()), 0, 1, false, shot->c(),
                                          [this](BubbleHandler* v, int32_t) {
                                            if (Hollyfen::Debugger::Assert(v != nullptr, "CoWoodBubble handler == null"))
                                              ReturnToPool(v);
                                          },
                                          scoreInfo->comboScore),
                   true);
}

// ----- reactions in the pop queue -----

std::vector<int32_t> PuzzleCtrl::RecolorOffer() const {
  std::vector<int32_t> offer;
  if (grid) grid->GetRemainColor(kRecolorLines, offer);
  // Everything standing may be in this very pass: the level's colours then.
  if (offer.empty() && currentLevel) offer = SingleColors(currentLevel->boardCondition.color);
  // Still empty when the level lists no single colour either; the water balloon then recolours
  // nothing but pops all the same.
  return offer;
}

// Only the type changes, and it does so before SetData, which is handed the same info; the colour
// in c is left as it stands.
void PuzzleCtrl::SetIceBubble(BubbleHandler* iceBubble) {
  if (!iceBubble || !iceBubble->bubbleInfo) return;
  iceBubble->bubbleInfo->t = Code(BubbleType::Normal);
  iceBubble->SetData(iceBubble->bubbleInfo, BubbleState::Ice);
}

// A case that returns has dealt with the bubble completely; one that breaks goes on to PlainPop at
// the end. Only the ice case takes its bubble out of pass, so a caller looping over pass can't
// rely on old iterators or the old size.
void PuzzleCtrl::PopBubble(BubbleHandler* b, int32_t soundIndex, std::vector<BubbleHandler*>& pass) {
  // Copied first, since some branches clear the cell and still hand its position to the animation.
  const Point cell{b->x(), b->y()};
  const BubbleHandler* hit = b->hitBubble.get();
  const bool hitKnown = hit && hit->bubbleInfo;

  switch (static_cast<BubbleType>(b->t())) {
    case BubbleType::Ice:
      LeaveInFlight(b);
      if (b->state == BubbleState::Stay || b->state == BubbleState::Match) {
        // Beside a colour group it melts into a bubble of the group's colour and stays.
        pass.erase(std::remove(pass.begin(), pass.end(), b), pass.end());
        SetIceBubble(b);
        return;
      }
      break;
    case BubbleType::Rainbow: Hollyfen::HFSoundHelper::Play(kRainbowSound); break;
    case BubbleType::Cloud:
      grid->RemoveCloud(b);
      if (OnBoard(b)) grid->Destroy(cell);
      StartViewRoutine(
          b, b->CoAnimationCloud(b->effectTime, cell, 1, true, [this](BubbleHandler* v, int32_t s) { OnCloudPop(v, s); }),
          true);
      return;
    case BubbleType::Wood:
      // Here c counts the hits the wood still survives. With c = 2, two hits lower it to 1 and
      // then 0, and the third finds it below 1 and breaks it.
      if (b->c() < 1) {
        if (OnBoard(b)) grid->Destroy(cell);
        StartViewRoutine(
            b, b->CoAnimationWood(b->effectTime, cell, 1, true, [this](BubbleHandler* v, int32_t s) { OnWoodBreak(v, s); }),
            true);
        return;
      }
      // A hit it survives: one crack more, its points at once.
      b->bubbleInfo->c -= 1;
      LeaveInFlight(b);
      CreditScore(b->matchScore);
      // The points are credited before the label is fetched, so a missing label costs only the
      // display.
      if (auto* number = Hollyfen::HFPool::GetItem<BubbleScoreHandler>(BubbleScoreHandler::kTemplateName, gameObject())) {
        Vector3 at = b->transform().position();
        at.z -= kScoreNearer;
        number->transform().SetPosition(at);
        number->SetData(std::to_string(b->matchScore));
      }
      b->SetData(b->bubbleInfo, BubbleState::Wood);
      return;
    case BubbleType::Chain:
      // The chain breaks; the bubble it held stays as a plain bubble of its colour.
      b->state = BubbleState::Stay;
      // Type and state change before the animation starts, so a Paint or Waterballoon handled
      // later can already recolour this bubble.
      b->bubbleInfo->t = Code(BubbleType::Normal);
      // In these reactions the last argument is false where the bubble keeps its cell, as here,
      // and true where it has left the board.
      StartViewRoutine(
          b, b->CoAnimationChain(b->effectTime, cell, 1, true, [this](BubbleHandler* v, int32_t s) { OnChainBreak(v, s); }),
          false);
      return;
    case BubbleType::Paint: {
      const std::vector<int32_t> offer = RecolorOffer();
      // Each neighbour is given the whole offer, whereas the water balloon below draws one colour
      // for all it reaches. Bubbles not in Stay, such as matched ones, are passed over.
      for (BubbleHandler* n : grid->GetNeighborBubbles(b))
        if (Is(n, BubbleType::Normal) && n->state == BubbleState::Stay)
          StartViewRoutine(n, n->CoChangePaintBubble(b->effectTime, offer), false);
      break;
    }
    case BubbleType::Waterballoon: {
      int32_t color = 0;
      if (Draw(RecolorOffer(), color))
        for (Point p : Coordinate::GetNeighbor2Points(cell, kWaterballoonRings))
          if (BubbleHandler* n = grid->Get(p); n && Is(n, BubbleType::Normal) && n->state == BubbleState::Stay)
            StartViewRoutine(n, n->CoChangeWaterballoonBubble(b->effectTime, color), false);
      break;
    }
    case BubbleType::Normal: {
      if (!ColorCode::IsTwoColor(b->c(), b->t()) || (hitKnown && IsSpecialBubble(hit->t()))) break;
      // Reached through both colours by a rainbow it pops whole.
      if (hitKnown && IsRainbowBubble(hit->t()) && b->state == BubbleState::Match) break;
      // Otherwise it only loses the matched colour and keeps its place.
      b->state = BubbleState::Stay;
      // -1 stands for no colour chosen yet, as 0 is a colour itself. The colour of the bubble that
      // hit it decides; without one, ColorCode::Low picks from the bubble's own pair.
      if (b->matchedColor == -1) b->matchedColor = hitKnown ? hit->c() : ColorCode::Low(b->c());
      const int32_t matched = b->matchedColor;
      const BubbleType hitType = static_cast<BubbleType>(hitKnown ? hit->t() : Code(BubbleType::Normal));
      StartViewRoutine(b,
                       b->CoAnimationMatch(hitType, b->effectTime, soundIndex, true, matched,
                                           [this](BubbleHandler* v, int32_t s) { OnTwoColorPop(v, s); },
                                           scoreInfo->comboScore),
                       false);
      // The quest is told the lost colour, not the two-colour code, and the return skips PlainPop
      // because the bubble stays.
      ReportQuest(b, b->t(), matched);
      return;
    }
    default: break;
  }
  PlainPop(b, soundIndex);
}

// ----- the changes of a turn -----

void PuzzleCtrl::ChangeMorphBubble(std::function<void(float)> returnTime) {
  // Each morph gets its own draw from the level's colours, not from those left on the board as in
  // RecolorOffer.
  const std::vector<BubbleHandler*> morphs = grid ? grid->GetBubbles(Code(BubbleType::Morph)) : std::vector<BubbleHandler*>{};
  const std::vector<int32_t> colors = currentLevel ? SingleColors(currentLevel->boardCondition.color) : std::vector<int32_t>{};
  for (BubbleHandler* b : morphs) {
    int32_t color = 0;
    if (Draw(colors, color)) StartViewRoutine(b, b->CoChangeMorphBubble(0, color), false);
  }
  // Called at once, not when the animations end: the caller gets the seconds to wait, 0.3 with
  // morphs present and 0 without, also when there is no grid.
  if (returnTime) returnTime(morphs.empty() ? 0 : kChangeSeconds);
}

void PuzzleCtrl::ChangeGhostBubble(std::function<void(float)> returnTime) {
  const std::vector<BubbleHandler*> ghosts = grid ? grid->GetGhostBubbles() : std::vector<BubbleHandler*>{};
  for (BubbleHandler* b : ghosts) StartViewRoutine(b, b->CoChangeGhostBubble(0), false);
  if (returnTime) returnTime(ghosts.empty() ? 0 : kChangeSeconds);
}

void PuzzleCtrl::ChangeSpikeBubble(std::function<void(float)> returnTime) {
  const std::vector<BubbleHandler*> spikes = grid ? grid->GetChangeSpikeBubbles() : std::vector<BubbleHandler*>{};
  for (BubbleHandler* b : spikes) StartViewRoutine(b, b->CoChangeSpikeBubble(0), false);
  if (returnTime) returnTime(spikes.empty() ? 0 : kChangeSeconds);
}

// ----- the Cloud phase -----

void PuzzleCtrl::SetRemainCloudState() {
  if (!grid) return;
  for (BubbleHandler* cloud : grid->GetUnLinkCloud())
    if (OnBoard(cloud)) cloud->state = BubbleState::Cloud;
}

void PuzzleCtrl::CloudBubble(std::function<void(float)> returnTime) {
  // The list is a copy, so taking clouds off the grid inside the loop doesn't disturb it.
  const std::vector<BubbleHandler*> clouds = grid ? grid->GetCloudBubbles() : std::vector<BubbleHandler*>{};
  for (BubbleHandler* cloud : clouds) {
    const Point cell{cloud->x(), cloud->y()};
    cloud->effectTime = 0;
    grid->RemoveCloud(cloud);
    if (OnBoard(cloud)) grid->Destroy(cell);
    StartViewRoutine(cloud,
                     cloud->CoAnimationCloud(0, cell, 1, true,
                                             [this](BubbleHandler* v, int32_t s) { OnCloudPhasePop(v, s); }),
                     true);
  }
  if (returnTime) returnTime(clouds.empty() ? 0 : kCloudWait);
}

void PuzzleCtrl::SetCloudState() {
  BubbleHandler* shot = moveShooter.get();
  if (!shot || !grid) return;
  // Marks the clouds touching the shot, so the shot has to be in its place on the board before
  // this is called.
  for (BubbleHandler* n : grid->GetNeighborBubbles(shot))
    if (Is(n, BubbleType::Cloud)) n->state = BubbleState::Cloud;
}
