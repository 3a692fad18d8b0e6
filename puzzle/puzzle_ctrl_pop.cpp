// The pops' completion callbacks and the routines the controller runs on bubble views.
//
// Every bubble a pass takes sits in the in-flight set (ScoreInfo::matchBubbles) until its animation
// reports; the Match phase waits for the set to empty. The animations run on this controller, not on
// the views, so the controller also keeps each routine with its view: a view is given back to the pool
// once, by the callback of its last animation, and a level loaded while views are still animating
// stops their routines and gives back every view the board no longer holds.
#include <algorithm>

#include "platform/debugger.h"
#include "platform/hf_pool.h"
#include "puzzle/bubble_grid.h"
#include "puzzle/bubble_handler.h"
#include "puzzle/puzzle_ctrl.h"

using Hollyfen::Debugger;
using Hollyfen::HFPool;

// ----- the views' routines -----

engine::RoutineHandle PuzzleCtrl::StartViewRoutine(BubbleHandler* view, engine::Routine routine, bool offBoard) {
  // Ended routines of views still on the board need no keeping.
  std::erase_if(viewRoutines_,
                [](const ViewRoutine& r) { return !r.view || (!r.offBoard && !r.routine.IsRunning()); });
  engine::RoutineHandle handle = StartRoutine(std::move(routine));
  // A view off the board is kept even when its routine could not start, so a new level gives it back.
  if (view && (offBoard || handle.IsRunning())) viewRoutines_.push_back({view, handle, offBoard});
  return handle;
}

void PuzzleCtrl::ReturnToPool(BubbleHandler* view) {
  if (!view) return;
  // Whatever else still runs on it (a recolour, an earlier turn's pop) must not touch it once the pool
  // may hand it out again.
  for (ViewRoutine& r : viewRoutines_)
    if (r.view == view) StopRoutine(r.routine);
  std::erase_if(viewRoutines_, [view](const ViewRoutine& r) { return r.view == view || !r.view; });
  // Never leave the board pointing at a view in the pool.
  if (OnBoard(view)) grid->Destroy({view->x(), view->y()});
  LeaveInFlight(view);
  if (HFPool::IsOccupied(view->gameObject())) HFPool::Abandon(view->gameObject());
}

void PuzzleCtrl::ReleaseTurn() {
  if (clearRoutine_) StopRoutine(clearRoutine_);
  clearRoutine_ = {};
  for (ViewRoutine& r : viewRoutines_) StopRoutine(r.routine);
  for (ViewRoutine& r : viewRoutines_) {
    BubbleHandler* view = r.view.get();
    if (r.offBoard && view && !OnBoard(view) && HFPool::IsOccupied(view->gameObject()))
      HFPool::Abandon(view->gameObject());
  }
  viewRoutines_.clear();
  scoreInfo->matchBubbles.clear();
}

size_t PuzzleCtrl::OffBoardViewCount() const {
  return static_cast<size_t>(
      std::count_if(viewRoutines_.begin(), viewRoutines_.end(), [](const ViewRoutine& r) { return r.offBoard && r.view; }));
}

// ----- the callbacks -----

void PuzzleCtrl::CreditScore(int32_t points) {
  scoreInfo->score += points;
  ShowScore();
}

void PuzzleCtrl::CreditPop(BubbleHandler* view, int32_t score) {
  LeaveInFlight(view);
  CreditScore(score);
}

void PuzzleCtrl::ReturnPop(BubbleHandler* view, int32_t score, std::string_view missing) {
  CreditPop(view, score);
  if (Debugger::Assert(view != nullptr, missing)) ReturnToPool(view);
}

void PuzzleCtrl::OnSpecialPop(BubbleHandler* view, int32_t score) {
  CreditPop(view, score);
  if (view) ReturnToPool(view);
}

void PuzzleCtrl::OnPlainPop(BubbleHandler* view, int32_t score) { ReturnPop(view, score, "CoMatch handler == null"); }

// The view stays on the board with its other colour.
void PuzzleCtrl::OnTwoColorPop(BubbleHandler* view, int32_t score) { CreditPop(view, score); }

void PuzzleCtrl::OnWoodBreak(BubbleHandler* view, int32_t score) {
  ReturnPop(view, score, "CoStoneBubble handler == null");
}

void PuzzleCtrl::OnCloudPop(BubbleHandler* view, int32_t score) { ReturnPop(view, score, "CloudBubble handler == null"); }

void PuzzleCtrl::OnCloudPhasePop(BubbleHandler* view, int32_t score) {
  ReturnPop(view, score, "CoCloudBubble handler == null");
}

void PuzzleCtrl::OnChainBreak(BubbleHandler* view, int32_t score) {
  CreditPop(view, score);
  if (!Debugger::Assert(view != nullptr, "ChainBubble handler == null")) return;
  // Drawn again as the plain bubble the chain held, unless a later pass has taken it meanwhile.
  if (OnBoard(view)) view->SetData(view->bubbleInfo, BubbleState::Stay);
}
