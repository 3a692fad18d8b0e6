#pragma once
// "Spotlight": a round hole closes over the leaving screen and opens on the entering one. The other
// spotlight transitions are the same with another hole.

#include <string>

#include "scene/transition.h"

class SpotlightTransition : public Transition {
 public:
  SpotlightTransition() : SpotlightTransition("Spotlight") {}
  const std::string& Name() const override { return name_; }
  engine::Routine CoTransitionIn(float duration) override;
  engine::Routine CoTransitionOut(float duration) override;

 protected:
  // `mode` is both the transition's name and the spotlight's mode.
  explicit SpotlightTransition(std::string mode) : name_(std::move(mode)) {}

 private:
  static engine::Routine CoClose(float duration, std::string mode);
  static engine::Routine CoOpen(float duration, std::string mode);
  std::string name_;
};
