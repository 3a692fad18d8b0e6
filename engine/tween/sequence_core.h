#pragma once
// The timeline of a sequence: nested tweens and callback steps placed at times, played as one tween with
// its own delay, loops and ease (Linear unless told otherwise). Nested tweens read their start values
// when the playhead first reaches them.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween_core.h"

namespace engine {

class SequenceCore final : public TweenCore {
 public:
  SequenceCore();

  // Each answers false (and logs why) when the step cannot join: the sequence already runs, or the tween
  // is missing, running, nested elsewhere or would contain this sequence.
  bool Append(const std::shared_ptr<TweenCore>& tween);
  bool Join(const std::shared_ptr<TweenCore>& tween);
  bool Insert(double at, const std::shared_ptr<TweenCore>& tween);
  bool AppendInterval(double seconds);
  bool AppendCallback(std::function<void()> fn);
  bool InsertCallback(double at, std::function<void()> fn);

  bool IsSequence() const override { return true; }
  // A sequence without a target of its own answers for the targets of its tweens.
  bool MatchesTarget(const void* key) const override;
  void Rewind() override;

 protected:
  // Steps' lengths are read again as the sequence starts, so options set on a tween after it was added count.
  void Capture() override;
  void ApplyCycle(int cycle, float position, bool callbackSteps) override;
  void Apply(float, int) override {}

 private:
  struct Step {
    double start = 0;
    double length = 0;
    std::shared_ptr<TweenCore> tween;  // or
    std::function<void()> callback;
  };
  bool CanChange(const char* what) const;
  bool Adopt(const std::shared_ptr<TweenCore>& tween);
  void Place(Step step);
  void MovePlayhead(double to, bool callbackSteps);
  void RewindSteps();
  void Lengthen(double end);

  std::vector<Step> steps_;  // by start time, then in the order they were added
  double length_ = 0;
  double lastTweenStart_ = 0;
  double playhead_ = -1;  // sequence time last shown; -1 before a forward cycle begins
  int shownCycle_ = -1;
};

}  // namespace engine
