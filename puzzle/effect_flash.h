#pragma once
// The one-shot look of the effect templates: each time its object becomes active, its sprite grows
// from `fromScale` to `toScale` while it fades from `fromAlpha` to 0, after `delay` seconds.

#include "engine/component.h"
#include "engine/tween/sequence.h"

class EffectFlash : public engine::Component {
 public:
  float fromScale = 0.5f;
  float toScale = 1.5f;
  float fromAlpha = 1;
  float duration = 0.3f;
  float delay = 0;

  void OnEnable() override;
  void OnDisable() override { seq_.Kill(); }

 private:
  engine::Sequence seq_;
};
