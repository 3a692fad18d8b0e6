/*
 * Checks Easing::Evaluate() against a table of expected values. Each row fixes an ease and its
 * parameters and lists the progress at five evenly spaced times, and one test walks through all
 * rows. The table has at least one row for each ease, with more for OutBack and the elastic
 * family, whose results depend on the parameters. A new ease needs a row of its own, as nothing
 * here notices when one is missing.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// One ease with the arguments passed to Evaluate(). The rows are filled by position, so the order
// of these fields must match the table.
struct EaseRow {
  Ease ease;
  // Only the elastic rows react to it; the times in expected are normalised whatever the duration.
  float duration;
  // Overshoot for Back, amplitude for Elastic, ignored by the rest. The OutBack row with 1.0 shows
  // that it is really used: at t = 0.75 the shifted time is -0.25, giving 0.0625 * (-0.5 + 1) + 1
  // = 1.03125.
  float overshootOrAmplitude;
  // With 0 here InElastic and OutElastic take 0.3 of the duration, and InOutElastic takes 0.45.
  float period;
  float expected[5];  // at t = 0, 0.25, 0.5, 0.75, 1
};

// Reference values worked out from the textbook formulas in double precision. The elastic rows use the
// popup's opening (amplitude 0.8 is raised to 1, period 0.4375 s over 0.7 s), the button bounce
// (amplitude 1.2, period 0.15 s over 1.3 s) and the defaults (period 0.3 of the duration).
const std::vector<EaseRow> kRows = {
    {Ease::Linear, 1.0f, 1.70158f, 0.0f, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
    {Ease::InSine, 1.0f, 1.70158f, 0.0f, {0.0f, 0.0761204675f, 0.292893219f, 0.617316568f, 1.0f}},
    {Ease::OutSine, 1.0f, 1.70158f, 0.0f, {0.0f, 0.382683432f, 0.707106781f, 0.923879533f, 1.0f}},
    {Ease::InOutSine, 1.0f, 1.70158f, 0.0f, {0.0f, 0.146446609f, 0.5f, 0.853553391f, 1.0f}},
    {Ease::InQuad, 1.0f, 1.70158f, 0.0f, {0.0f, 0.0625f, 0.25f, 0.5625f, 1.0f}},
    {Ease::OutQuad, 1.0f, 1.70158f, 0.0f, {0.0f, 0.4375f, 0.75f, 0.9375f, 1.0f}},
    {Ease::InOutQuad, 1.0f, 1.70158f, 0.0f, {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}},
    {Ease::InCubic, 1.0f, 1.70158f, 0.0f, {0.0f, 0.015625f, 0.125f, 0.421875f, 1.0f}},
    {Ease::OutCubic, 1.0f, 1.70158f, 0.0f, {0.0f, 0.578125f, 0.875f, 0.984375f, 1.0f}},
    {Ease::InOutCubic, 1.0f, 1.70158f, 0.0f, {0.0f, 0.0625f, 0.5f, 0.9375f, 1.0f}},
    {Ease::InQuart, 1.0f, 1.70158f, 0.0f, {0.0f, 0.00390625f, 0.0625f, 0.31640625f, 1.0f}},
    {Ease::OutQuart, 1.0f, 1.70158f, 0.0f, {0.0f, 0.68359375f, 0.9375f, 0.99609375f, 1.0f}},
    {Ease::InOutQuart, 1.0f, 1.70158f, 0.0f, {0.0f, 0.03125f, 0.5f, 0.96875f, 1.0f}},
    {Ease::InQuint, 1.0f, 1.70158f, 0.0f, {0.0f, 0.0009765625f, 0.03125f, 0.237304688f, 1.0f}},
    {Ease::OutQuint, 1.0f, 1.70158f, 0.0f, {0.0f, 0.762695312f, 0.96875f, 0.999023438f, 1.0f}},
    {Ease::InOutQuint, 1.0f, 1.70158f, 0.0f, {0.0f, 0.015625f, 0.5f, 0.984375f, 1.0f}},
    {Ease::InExpo, 1.0f, 1.70158f, 0.0f, {0.0f, 0.00552427173f, 0.03125f, 0.176776695f, 1.0f}},
    {Ease::OutExpo, 1.0f, 1.70158f, 0.0f, {0.0f, 0.823223305f, 0.96875f, 0.994475728f, 1.0f}},
    {Ease::InOutExpo, 1.0f, 1.70158f, 0.0f, {0.0f, 0.015625f, 0.5f, 0.984375f, 1.0f}},
    {Ease::InCirc, 1.0f, 1.70158f, 0.0f, {0.0f, 0.0317541634f, 0.133974596f, 0.338562172f, 1.0f}},
    {Ease::OutCirc, 1.0f, 1.70158f, 0.0f, {0.0f, 0.661437828f, 0.866025404f, 0.968245837f, 1.0f}},
    {Ease::InOutCirc, 1.0f, 1.70158f, 0.0f, {0.0f, 0.0669872981f, 0.5f, 0.933012702f, 1.0f}},
    {Ease::InBack, 1.0f, 1.70158f, 0.0f, {0.0f, -0.0641365625f, -0.0876975f, 0.182590312f, 1.0f}},
    {Ease::OutBack, 1.0f, 1.70158f, 0.0f, {0.0f, 0.817409688f, 1.0876975f, 1.06413656f, 1.0f}},
    {Ease::OutBack, 1.0f, 1.0f, 0.0f, {0.0f, 0.71875f, 1.0f, 1.03125f, 1.0f}},
    {Ease::InOutBack, 1.0f, 1.70158f, 0.0f, {0.0f, -0.0996818437f, 0.5f, 1.09968184f, 1.0f}},
    {Ease::InBounce, 1.0f, 1.70158f, 0.0f, {0.0f, 0.02734375f, 0.234375f, 0.52734375f, 1.0f}},
    {Ease::OutBounce, 1.0f, 1.70158f, 0.0f, {0.0f, 0.47265625f, 0.765625f, 0.97265625f, 1.0f}},
    {Ease::InOutBounce, 1.0f, 1.70158f, 0.0f, {0.0f, 0.1171875f, 0.5f, 0.8828125f, 1.0f}},
    {Ease::InElastic, 0.7f, 0.8f, 0.4375f, {0.0f, 0.00170709385f, 0.00965678107f, -0.143015351f, 1.0f}},
    {Ease::OutElastic, 0.7f, 0.8f, 0.4375f, {0.0f, 1.14301535f, 0.990343219f, 0.998292906f, 1.0f}},
    {Ease::InOutElastic, 0.7f, 0.8f, 0.4375f, {0.0f, 0.00482839054f, 0.5f, 0.995171609f, 1.0f}},
    {Ease::InElastic, 1.3f, 1.2f, 0.15f, {0.0f, -0.00552427173f, 0.00232675827f, 0.189938828f, 1.0f}},
    {Ease::OutElastic, 1.3f, 1.2f, 0.15f, {0.0f, 1.01316213f, 1.03357676f, 1.00552427f, 1.0f}},
    {Ease::InOutElastic, 1.3f, 1.2f, 0.15f, {0.0f, 0.00116337914f, 0.5f, 1.01678838f, 1.0f}},
    {Ease::InElastic, 1.0f, 1.70158f, 0.0f, {0.0f, -0.00552427173f, -0.0528837405f, -0.122378917f, 1.0f}},
    {Ease::OutElastic, 1.0f, 1.70158f, 0.0f, {0.0f, 0.700844388f, 0.97836626f, 1.00552427f, 1.0f}},
    {Ease::InOutElastic, 1.0f, 1.70158f, 0.0f, {0.0f, 0.0257966697f, 0.5f, 1.00185778f, 1.0f}},
};

// The tolerance leaves room for float rounding, being about 17 float steps near 1. A mismatch does
// not stop the loop, so one run reports every failing point with its ease and parameters.
TEST(EaseTest, EveryEaseMatchesItsFormulaAtFivePoints) {
  // The points reach the separate branches: 0.25 and 0.75 fall in the two halves of the InOut
  // curves, 0.5 on their join, and for OutBounce the times 0.25, 0.5, 0.75 and 1 land on its four
  // arcs in turn. The ends check that the curves start at 0 and finish at 1.
  const float ts[5] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
  for (const EaseRow& row : kRows)
    for (int i = 0; i < 5; ++i)
      EXPECT_NEAR(Easing::Evaluate(row.ease, ts[i], row.duration, row.overshootOrAmplitude, row.period),
                  row.expected[i], 2e-6f)
          << Easing::Name(row.ease) << " (a=" << row.overshootOrAmplitude << ", p=" << row.period
          << ", d=" << row.duration << ") at t=" << ts[i];
}

}  // namespace
}  // namespace engine
