#pragma once
// "Delay": no visual effect, each step only waits its duration (scaled time).

#include "scene/transition.h"

class DelayTransition final : public Transition {
 public:
  const std::string& Name() const override { return name_; }
  engine::Routine CoTransitionIn(float duration) override;
  engine::Routine CoTransitionOut(float duration) override;

 private:
  static engine::Routine CoWait(float duration);
  std::string name_ = "Delay";
};
