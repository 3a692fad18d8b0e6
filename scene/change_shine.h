#pragma once
// The shine of the launcher's swap arrows: while active the object turns half a circle every two
// seconds, and its two arrow sprites shine together (fade in to 0.7 in 1 s, out again 5 s later) once
// a second has passed since the last shine ended, about every 7 s. The level controller switches
// the shine off and on with StopAnimation and StartAnimation.

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

class ChangeShine : public engine::Component {
 public:
  static constexpr float kWaitSec = 1;
  static constexpr float kShineAlpha = 0.7f;
  static constexpr float kFadeSec = 1;
  static constexpr float kFadeOutAt = 5;
  static constexpr float kTurnSec = 2;

  engine::Ref<engine::SpriteRenderer> arrow1;
  engine::Ref<engine::SpriteRenderer> arrow2;
  float time = 0;            // seconds waited since the last shine
  bool isAnimation = false;  // a shine runs, or the shine is switched off

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // The next shine starts one second from now.
  void StartAnimation();
  // No shine until StartAnimation; the arrows fade out.
  void StopAnimation();

  void StartShine();
  void StopShine();

 private:
  engine::Routine CoTurn();
  // Fades both arrows to `alpha` from `at` seconds into `seq`.
  void FadeArrows(engine::Sequence& seq, float at, float alpha);

  engine::Tween turn_;
};
