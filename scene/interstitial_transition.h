#pragma once
// "Interstitial": the change the screen manager picks when the interstitial gate asked for a zone; each
// step waits one frame and holds no lock (once chosen, never again).

#include "scene/transition.h"

class InterstitialTransition final : public Transition {
 public:
  std::string sceneName;
  bool isEnter = false;

  // The zone the gate named; turns the input lock off.
  void SetCond(std::string zoneName, bool enter);

  const std::string& Name() const override { return name_; }
  engine::Routine CoTransitionIn(float duration) override;
  engine::Routine CoTransitionOut(float duration) override;

 private:
  static engine::Routine CoOneFrame();
  std::string name_ = "Interstitial";
};
