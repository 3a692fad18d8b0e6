/*
 * Easing::Evaluate() picks a formula by ease and returns the progress for a normalised time. The
 * short curves are written out in its switch, while bounce and elastic go to the helpers above it.
 * No state is kept, so equal arguments give equal results. Back and Elastic may leave the 0..1
 * range on the way.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.0f * kPi;

float OutBounce(float t) {
  if (t < 1.0f / 2.75f) return 7.5625f * t * t;
  if (t < 2.0f / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

// OutBounce turned round in both time and value.
float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

// The elastic phase shift: an amplitude below 1 is raised to 1, which puts the first crest a quarter
// period in.
void ElasticShape(float duration, float& amplitude, float& period, float& shift) {
  // The default must be filled in first, because both shifts below depend on the period.
  if (period == 0.0f) period = 0.3f * duration;
  if (amplitude < 1.0f) {
    amplitude = 1.0f;
    shift = period / 4.0f;
  } else {
    // Chosen so that amplitude * sin(shift * 2 pi / period) is 1, which makes the wave meet the
    // curve's end value. asin needs 1 / amplitude to be at most 1, hence the raise above; at
    // exactly 1 both branches give a quarter period.
    shift = period / kTwoPi * std::asin(1.0f / amplitude);
  }
}

// Both ends are returned exactly, without going through the wave. A duration of 0 or less counts
// as 1, or the default period would be 0 and the sine would divide by it.
float Elastic(Ease ease, float t, float d, float a, float p) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  if (d <= 0.0f) d = 1.0f;
  float s;
  switch (ease) {
    case Ease::InElastic: {
      ElasticShape(d, a, p, s);
      t -= 1.0f;
      return -(a * std::exp2(10.0f * t) * std::sin((t * d - s) * kTwoPi / p));
    }
    case Ease::OutElastic: {
      ElasticShape(d, a, p, s);
      return a * std::exp2(-10.0f * t) * std::sin((t * d - s) * kTwoPi / p) + 1.0f;
    }
    default: {  // InOutElastic: the two halves, time counted in half durations
      // Has to come before ElasticShape(), which would otherwise fill in 0.3 of the duration
      // instead of 0.45.
      if (p == 0.0f) p = d * (0.3f * 1.5f);
      ElasticShape(d, a, p, s);
      // Time now runs from -1 to 1 and its sign picks the half; the halves meet at 0.5.
      t = t * 2.0f - 1.0f;
      if (t < 0.0f) return -0.5f * (a * std::exp2(10.0f * t) * std::sin((t * d - s) * kTwoPi / p));
      return a * std::exp2(-10.0f * t) * std::sin((t * d - s) * kTwoPi / p) * 0.5f + 1.0f;
    }
  }
}

}  // namespace

// t is not clamped: Linear, for one, returns a t of 1.2 unchanged.
float Easing::Evaluate(Ease ease, float t, float duration, float overshootOrAmplitude, float period) {
  const float s = overshootOrAmplitude;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine: return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return -t * (t - 2.0f);
    case Ease::InOutQuad:
      if (t < 0.5f) return 2.0f * t * t;
      // The second half restarts time at 0: t = 0.75 becomes 0.5 and gives -0.5 * (-0.75 - 1) =
      // 0.875.
      t = 2.0f * t - 1.0f;
      return -0.5f * (t * (t - 2.0f) - 1.0f);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: t -= 1.0f; return t * t * t + 1.0f;
    case Ease::InOutCubic:
      if (t < 0.5f) return 4.0f * t * t * t;
      t = 2.0f * t - 2.0f;
      return 0.5f * (t * t * t + 2.0f);
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: t -= 1.0f; return -(t * t * t * t - 1.0f);
    case Ease::InOutQuart:
      if (t < 0.5f) return 8.0f * t * t * t * t;
      t = 2.0f * t - 2.0f;
      return -0.5f * (t * t * t * t - 2.0f);
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: t -= 1.0f; return t * t * t * t * t + 1.0f;
    case Ease::InOutQuint:
      if (t < 0.5f) return 16.0f * t * t * t * t * t;
      t = 2.0f * t - 2.0f;
      return 0.5f * (t * t * t * t * t + 2.0f);
    // At t = 0 the power is still about 0.001, so the end is set by hand.
    case Ease::InExpo: return t <= 0.0f ? 0.0f : std::exp2(10.0f * (t - 1.0f));
    case Ease::OutExpo: return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
    case Ease::InOutExpo:
      if (t <= 0.0f) return 0.0f;
      if (t >= 1.0f) return 1.0f;
      if (t < 0.5f) return 0.5f * std::exp2(10.0f * (2.0f * t - 1.0f));
      return 0.5f * (2.0f - std::exp2(-10.0f * (2.0f * t - 1.0f)));
    // fmax keeps the root real when t is slightly above 1.
    case Ease::InCirc: return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - t * t));
    case Ease::OutCirc: t -= 1.0f; return std::sqrt(std::fmax(0.0f, 1.0f - t * t));
    case Ease::InOutCirc:
      if (t < 0.5f) return -0.5f * (std::sqrt(std::fmax(0.0f, 1.0f - 4.0f * t * t)) - 1.0f);
      t = 2.0f * t - 2.0f;
      return 0.5f * (std::sqrt(std::fmax(0.0f, 1.0f - t * t)) + 1.0f);
    case Ease::InBack: return t * t * ((s + 1.0f) * t - s);
    case Ease::OutBack: t -= 1.0f; return t * t * ((s + 1.0f) * t + s) + 1.0f;
    case Ease::InOutBack: {
      // Each half is drawn at half height, so the overshoot is enlarged: 1.70158 becomes about
      // 2.595, and the dip stays near a tenth of the range.
      float s2 = s * 1.525f;
      t *= 2.0f;
      if (t < 1.0f) return 0.5f * (t * t * ((s2 + 1.0f) * t - s2));
      t -= 2.0f;
      return 0.5f * (t * t * ((s2 + 1.0f) * t + s2) + 2.0f);
    }
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic: return Elastic(ease, t, duration, overshootOrAmplitude, period);
    case Ease::InBounce: return InBounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? InBounce(t * 2.0f) * 0.5f : OutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
  }
  // Reached only by a value outside the enum, which is treated as Linear.
  return t;
}

const char* Easing::Name(Ease ease) {
  // Indexed by the enum's number, so a new ease needs its name at the same place here.
  static constexpr const char* kNames[] = {
      "Linear",     "InSine",     "OutSine",      "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
      "InCubic",    "OutCubic",   "InOutCubic",   "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
      "OutQuint",   "InOutQuint", "InExpo",       "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
      "InOutCirc",  "InBack",     "OutBack",      "InOutBack", "InElastic", "OutElastic", "InOutElastic",
      "InBounce",   "OutBounce",  "InOutBounce",
  };
  auto i = static_cast<unsigned>(ease);
  return i < sizeof(kNames) / sizeof(kNames[0]) ? kNames[i] : "?";
}

}  // namespace engine
