/*
 * Plays one of the two pops that the template built and leaves the return to the pool to the base
 * class's timed routine. Both starts hide both groups first, since the other pop may still be
 * showing from an earlier start.
 */
#include "puzzle/match_animation_handler.h"

namespace {

// Out-of-range codes must not read past the table; the pop still shows.
size_t ColourIndex(int32_t code) {
  if (code >= 0 && code <= 5) return static_cast<size_t>(code);
  // 31 % 10 = 1 gives green, while 99 is out of range and falls through to 0.
  if (code >= 10 && code <= 98 && code % 10 <= 5) return static_cast<size_t>(code % 10);
  return 0;
}

}  // namespace

void MatchAnimationHandler::ResetAnimation() {
  if (matchEffect) matchEffect->SetActive(false);
  if (rainbowEffect) rainbowEffect->SetActive(false);
}

void MatchAnimationHandler::StartAnimation(int32_t color) {
  ResetAnimation();
  const engine::Color c = matchColors[ColourIndex(color)];
  if (particle1) particle1->main().startColor = engine::MinMaxColor(c);
  if (particle2) particle2->main().startColor = engine::MinMaxColor(c.WithAlpha(kAlphaHigh), c.WithAlpha(kAlphaLow));
  if (matchEffect) matchEffect->SetActive(true);
  StartRoutine(CoReturnAfter(kLifetime, "MatchAnimationHandler"));
}

void MatchAnimationHandler::StartRainbowAnimation() {
  ResetAnimation();
  if (rainbowEffect) rainbowEffect->SetActive(true);
  StartRoutine(CoReturnAfter(kLifetime, "MatchAnimationHandler"));
}
