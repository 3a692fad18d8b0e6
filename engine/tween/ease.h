#pragma once
// Easing curves: map a tween's normalised time to its progress, with the overshoot, amplitude and period
// the Back and Elastic families take. Tweens default to OutQuad, sequences to Linear.

#include <cstdint>

namespace engine {

enum class Ease : uint8_t {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

class Easing {
 public:
  static constexpr Ease kDefault = Ease::OutQuad;
  static constexpr float kDefaultOvershoot = 1.70158f;

  // `t` is the normalised time (0..1). `duration` (seconds) matters only to Elastic, whose period is in
  // seconds; `overshootOrAmplitude` is Back's overshoot or Elastic's amplitude. A period of 0 means 0.3 of
  // the duration.
  static float Evaluate(Ease ease, float t, float duration = 1.0f, float overshootOrAmplitude = kDefaultOvershoot,
                        float period = 0.0f);
  static const char* Name(Ease ease);
};

}  // namespace engine
