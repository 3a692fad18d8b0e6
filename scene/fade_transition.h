#pragma once
// "Fade": the screen fades to black on leaving and back on entering, drawn over everything.

#include "scene/transition.h"

class FadeTransition final : public Transition {
 public:
  const std::string& Name() const override { return name_; }
  engine::Routine CoTransitionIn(float duration) override;
  engine::Routine CoTransitionOut(float duration) override;

 private:
  static engine::Routine CoFadeIn(float duration);
  static engine::Routine CoFadeOut(float duration);
  std::string name_ = "Fade";
};
