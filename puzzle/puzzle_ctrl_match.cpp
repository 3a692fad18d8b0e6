// Matching: what a landed shot takes, the pop queue with its chain reactions, and the bubbles that
// drop afterwards.
#include <algorithm>

#include "platform/debugger.h"
#include "platform/hf_pool.h"
#include "puzzle/bubble_grid.h"
#include "puzzle/bubble_handler.h"
#include "puzzle/color_code.h"
#include "puzzle/match_pump.h"
#include "puzzle/puzzle_ctrl.h"
#include "puzzle/quest_helper.h"

namespace {

constexpr float kMagicFirst = -0.1f;  // a magic bubble the shot touches goes off before the rest
constexpr float kMagicLater = 0.1f;   // and its own area a step after it

bool Contains(const std::vector<BubbleHandler*>& list, const BubbleHandler* b) {
  return std::find(list.begin(), list.end(), b) != list.end();
}

void Erase(std::vector<BubbleHandler*>& list, const BubbleHandler* b) {
  auto it = std::find(list.begin(), list.end(), b);
  if (it != list.end()) list.erase(it);
}

}  // namespace

bool PuzzleCtrl::OnBoard(const BubbleHandler* view) const {
  return view && view->bubbleInfo && grid && grid->Get(view->x(), view->y()) == view;
}

void PuzzleCtrl::LeaveInFlight(const BubbleHandler* view) { Erase(scoreInfo->matchBubbles, view); }

void PuzzleCtrl::TakeIntoPass(BubbleHandler* bubble) {
  if (Contains(scoreInfo->matchBubbles, bubble)) return;
  scoreInfo->matchBubbles.push_back(bubble);
  scoreInfo->popScore += bubble->matchScore;
  scoreInfo->popComboPositions.push_back(bubble->transform().position());
}

// ----- the landing pass -----

void PuzzleCtrl::Match() {
  BubbleHandler* shot = moveShooter.get();
  if (!shot || !shot->bubbleInfo) {
    Hollyfen::Debugger::LogError("PuzzleCtrl.Match : moveShooter is null");
    return;
  }
  BubbleGrid* board = grid.get();
  // A beam never joins the board and goes off where it is; any other shot the board did not take (no
  // free cell near its landing) has nothing to pop and goes back.
  const bool takesPart = board && (IsBeamBubble(shot->t()) || OnBoard(shot));
  if (!takesPart && Hollyfen::HFPool::IsOccupied(shot->gameObject())) Hollyfen::HFPool::Abandon(shot->gameObject());

  if (takesPart) {
    const int32_t remainBefore = remainCount;
    std::vector<BubbleHandler*> pass;
    std::vector<BubbleHandler*> queue;
    MatchRings rings(1);

    const bool matchable = IsMatchable(shot);
    if (matchable || IsMatchableWithoutColor(shot->t())) {
      rings = GetMatchArea(shot, shot->c(), 0, true, queue);
      for (const auto& ring : rings)
        for (BubbleHandler* b : ring) TakeIntoPass(b);
    }

    // What reacts to any touch goes off too; a shot that makes no group may be swallowed or break.
    for (BubbleHandler* n : board->GetNeighborBubbles(shot)) {
      if (IsMatchableWithoutColor(n->t())) {
        if (n->t() == Code(BubbleType::Magic)) n->effectTime = kMagicFirst;
        queue.push_back(n);
        n->hitBubble = shot;
        if (!Contains(scoreInfo->matchBubbles, n)) scoreInfo->matchBubbles.push_back(n);
      }
      if (matchable || shot->state != BubbleState::Stay) continue;
      if (n->t() == Code(BubbleType::Spike) || n->t() == Code(BubbleType::SpikeEnable)) {
        shot->state = BubbleState::Spike;
        StartViewRoutine(shot, CoSpikeBubble(n), true);
      } else if (n->t() == Code(BubbleType::Wood)) {
        shot->state = BubbleState::Spike;
        StartRoutine(CoWoodBubble());
      }
    }

    for (const auto& ring : rings)
      for (BubbleHandler* b : ring) {
        queue.push_back(b);
        b->hitBubble = shot;
      }
    if (!queue.empty()) StartRoutine(CoMatch(SortingByEffectTime(queue), 0, 0, std::move(pass)));
    if (remainCount != remainBefore) StartRoutine(CoAnimateRemainCount(remainCount - remainBefore));
  }

  SetRemainGhost();
  matchPump->dropBubbles = GetUnlinkBubbles();
  ChangeMorphBubble([](float) {});
  ChangeGhostBubble([](float) {});
  CheckBooster(matchPump->dropBubbles);
}

std::vector<BubbleHandler*> PuzzleCtrl::SortingByEffectTime(std::vector<BubbleHandler*>& _nextMatchBubbles) {
  std::vector<BubbleHandler*> sorted = std::move(_nextMatchBubbles);
  _nextMatchBubbles.clear();
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const BubbleHandler* a, const BubbleHandler* b) { return a->effectTime < b->effectTime; });
  return sorted;
}

// ----- the pop queue -----

engine::Routine PuzzleCtrl::CoMatch(std::vector<BubbleHandler*> nextMatchBubbles, int32_t soundIndex,
                                    float /*offsetTime*/, std::vector<BubbleHandler*> matchBubbles) {
  std::vector<BubbleHandler*>& queue = nextMatchBubbles;
  std::vector<BubbleHandler*>& pass = matchBubbles;
  const int32_t sound = soundIndex + 1;
  while (!queue.empty()) {
    BubbleHandler* b = queue.front();
    queue.erase(queue.begin());
    if (Contains(pass, b)) continue;
    pass.push_back(b);
    const int32_t kind = b->t();
    const Point cell{b->x(), b->y()};

    if (IsSpecialBubble(kind)) {
      ReportQuest(b, kind, -1);
      if (kind != Code(BubbleType::Beam) && OnBoard(b)) grid->Destroy(cell);
      StartViewRoutine(
          b, b->CoAnimationSpecialMatch(b->effectTime, cell, true, [this](BubbleHandler* v, int32_t s) { OnSpecialPop(v, s); }),
          true);
      const float t = b->effectTime + (kind == Code(BubbleType::Magic) ? kMagicLater : 0.0f);
      // Chain reaction: the special's own area joins the queue.
      for (const auto& ring : GetMatchArea(b, -1, t, true, queue))
        for (BubbleHandler* x : ring) {
          if (x == b || Contains(queue, x) || Contains(pass, x)) continue;
          queue.push_back(x);
          x->hitBubble = b;
          TakeIntoPass(x);
        }
      queue = SortingByEffectTime(queue);
      continue;
    }

    if (kind == Code(BubbleType::Plus)) remainCount += 2;
    if (kind == Code(BubbleType::Minus)) remainCount -= 2;  // floored by the moves animation afterwards

    if (IsDestroyType(kind)) {
      PopBubble(b, sound, pass);
    } else {
      // It stays: nothing waits for it.
      LeaveInFlight(b);
      Erase(pass, b);
    }
  }
  co_await engine::NextFrame{};
}

void PuzzleCtrl::PlainPop(BubbleHandler* bubble, int32_t soundIndex) {
  if (OnBoard(bubble)) grid->Destroy({bubble->x(), bubble->y()});
  const int32_t kind = bubble->t();
  const int32_t c = bubble->c();
  if (!ReportQuest(bubble, kind, ColorCode::Low(c)) && c > 9) ReportQuest(bubble, kind, ColorCode::High(c));
  const BubbleHandler* hit = bubble->hitBubble.get();
  const bool known = hit && hit->bubbleInfo;
  const BubbleType hitType = static_cast<BubbleType>(known ? hit->t() : Code(BubbleType::Normal));
  const int32_t hitColor = known ? hit->c() : ColorCode::Low(c);
  StartViewRoutine(bubble,
                   bubble->CoAnimationMatch(hitType, bubble->effectTime, soundIndex, true, hitColor,
                                            [this](BubbleHandler* v, int32_t s) { OnPlainPop(v, s); },
                                            scoreInfo->comboScore),
                   true);
}

bool PuzzleCtrl::ReportQuest(BubbleHandler* bubble, int32_t kind, int32_t color) {
  if (!QuestHelper::Collect(kind, color)) return false;
  onQuestPoint(1, bubble->transform().position(), bubble->effectTime, QuestHelper::GetColor(kind, color));
  return true;
}

// ----- what drops -----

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
