/*
 * Keeps steps sorted by start time and shows a moment of the timeline by moving a playhead over
 * them. ApplyCycle turns a loop cycle and a position into a sequence time; MovePlayhead then sends
 * nested tweens to their local times and runs the callback steps it passes. Steps can be added
 * until the sequence begins, when Capture measures the tweens again. A callback may halt the
 * sequence in mid-move, so MovePlayhead tests Halted() after running one or moving a tween.
 */
#include "engine/tween/sequence_core.h"

#include <algorithm>

#include "engine/log.h"

namespace engine {
namespace {

constexpr double kEpsilon = 1e-6;

}  // namespace

SequenceCore::SequenceCore() { ease_ = Ease::Linear; }

bool SequenceCore::CanChange(const char* what) const {
  if (!begun() && !Ended()) return true;
  Log::Warning(std::string("Sequence.") + what + ": the sequence already runs; step ignored");
  return false;
}

bool SequenceCore::Adopt(const std::shared_ptr<TweenCore>& tween) {
  if (!tween) {
    Log::Warning("Sequence: no tween to add");
    return false;
  }
  if (tween->begun() || tween->Ended()) {
    Log::Warning("Sequence: a tween that already ran cannot be added");
    return false;
  }
  if (tween->parent_) {
    Log::Warning("Sequence: the tween is already in a sequence");
    return false;
  }
  // Walks from this sequence up through its parents, so adding a sequence to itself or to one
  // nested inside it is refused; a cycle would never end.
  for (const TweenCore* c = this; c; c = c->parent_)
    if (c == tween.get()) {
      Log::Warning("Sequence: a sequence cannot contain itself");
      return false;
    }
  if (tween->loops() < 0) {
    Log::Warning("Sequence: an endless tween inside a sequence plays once");
    tween->SetLoops(1, tween->loopType_);
  }
  tween->parent_ = this;
  return true;
}

void SequenceCore::Place(Step step) {
  // upper_bound lands after steps with an equal start, which keeps steps at the same time in the
  // order they were added.
  auto at = std::upper_bound(steps_.begin(), steps_.end(), step.start,
                             [](double t, const Step& s) { return t < s.start; });
  Lengthen(step.start + step.length);
  steps_.insert(at, std::move(step));
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) { return Insert(length_, tween); }

// Only Insert sets lastTweenStart_, so intervals and callbacks in between do not affect Join;
// before the first tween it is 0.
bool SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) { return Insert(lastTweenStart_, tween); }

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
  // CanChange comes first because Adopt marks the tween as owned by this sequence, which must not
  // happen for a refused step.
  if (!CanChange("Insert") || !Adopt(tween)) return false;
  at = std::max(0.0, at);
  lastTweenStart_ = at;
  Place({at, tween->SpanLength(), tween, nullptr});
  return true;
}

bool SequenceCore::AppendInterval(double seconds) {
  if (!CanChange("AppendInterval")) return false;
  Lengthen(length_ + std::max(0.0, seconds));
  return true;
}

bool SequenceCore::AppendCallback(std::function<void()> fn) { return InsertCallback(length_, std::move(fn)); }

bool SequenceCore::InsertCallback(double at, std::function<void()> fn) {
  if (!CanChange("InsertCallback")) return false;
  Place({std::max(0.0, at), 0, nullptr, std::move(fn)});
  return true;
}

bool SequenceCore::MatchesTarget(const void* key) const {
  if (!key) return false;
  if (target()) return target() == key;
  for (const Step& s : steps_)
    if (s.tween && s.tween->MatchesTarget(key)) return true;
  return false;
}

void SequenceCore::Lengthen(double end) {
  length_ = std::max(length_, end);
  SetDuration(static_cast<float>(length_));
}

void SequenceCore::Capture() {
  for (Step& s : steps_)
    if (s.tween) {
      // Only the length is refreshed. The start stays where it was placed, so a tween made longer
      // after it was added overlaps the step behind it.
      s.length = s.tween->SpanLength();
      Lengthen(s.start + s.length);
    }
}

void SequenceCore::Rewind() {
  if (stopped_) return;
  if (!TargetAlive()) {
    stopped_ = true;
    return;
  }
  RewindSteps();
  playhead_ = -1;
  shownCycle_ = -1;
  atEnd_ = false;
  cycle_ = 0;
  elapsed_ = 0;
}

void SequenceCore::RewindSteps() {
  // Last step first: where several tweens drive the same value, the earliest one's start is
  // restored last and wins.
  for (auto it = steps_.rbegin(); it != steps_.rend(); ++it)
    if (it->tween && it->tween->started()) it->tween->Rewind();
}

void SequenceCore::ApplyCycle(int cycle, float position, bool callbackSteps) {
  const bool yoyo = loopType_ == LoopType::Yoyo;
  if (cycle != shownCycle_) {
    // Leave the cycle shown so far at its end, then set up the new one: a forward cycle starts from the
    // start values, a backward one from the end values.
    if (shownCycle_ >= 0) {
      bool wasBackward = yoyo && shownCycle_ % 2 == 1;
      // Finishing the old cycle first lets a long frame that crosses the loop boundary still run
      // the callbacks left in it.
      MovePlayhead(wasBackward ? 0.0 : length_, callbackSteps);
      if (Halted()) return;
    }
    bool backward = yoyo && cycle % 2 == 1;
    if (backward) {
      if (playhead_ < length_) MovePlayhead(length_, false);
    } else {
      if (playhead_ > 0) RewindSteps();
      // A playhead of -1 lies before time 0, so callback steps placed at 0 count as passed again
      // in the new cycle.
      playhead_ = -1;
    }
    shownCycle_ = cycle;
  }
  // The flip comes before the ease, so the way back retraces the same curve: position 0.25 of a
  // backward cycle shows what 0.75 shows forwards.
  float p = yoyo && cycle % 2 == 1 ? 1.0f - position : position;
  MovePlayhead(length_ * Eased(p), callbackSteps);
}

void SequenceCore::MovePlayhead(double to, bool callbackSteps) {
  const double from = playhead_;
  playhead_ = to;
  if (to >= from) {
    for (size_t i = 0; i < steps_.size(); ++i) {
      Step& s = steps_[i];
      if (!s.tween) {
        // Passed in this move, with the same tolerance on both sides so that none runs twice.
        if (callbackSteps && from + kEpsilon < s.start && s.start <= to + kEpsilon) {
          Run(s.callback);
          if (Halted()) return;
        }
        continue;
      }
      TweenCore* t = s.tween.get();
      double local = to - s.start;
      // A tween that was passed but is not yet at its end still gets a Goto, so a short one jumped
      // over in a single frame reaches its end.
      if (t->stopped_ || local < -kEpsilon || (t->atEnd_ && local >= s.length)) continue;
      t->Goto(std::clamp(local, 0.0, s.length), callbackSteps);
      if (Halted()) return;
    }
  } else {
    // Backwards (yoyo, or an ease that turns back): later steps first, so the earliest one wins.
    for (size_t i = steps_.size(); i-- > 0;) {
      Step& s = steps_[i];
      TweenCore* t = s.tween.get();
      // Callback steps do not run on the way back, and a tween that never started has nothing to
      // undo.
      if (!t || t->stopped_ || !t->started_) continue;
      double local = to - s.start;
      if (t->atEnd_ && local >= s.length) continue;  // still wholly behind the playhead
      local = std::clamp(local, 0.0, s.length);
      if (local <= 0 && t->elapsed_ <= 0) continue;   // already at its start
      t->Goto(local, false);
      if (Halted()) return;
    }
  }
}

}  // namespace engine
