// Automated play closes the level's tutorial with the popup's own tap once the popup takes it, and so
// gets the launcher back; nothing else is closed.
#include "screens/tutorial_skipper.h"

#include <gtest/gtest.h>

#include "screens/play_driver_test_fixture.h"

namespace screens_testing {
namespace {

TEST_F(PlayDriverTest, TheSkipperClosesATutorialOnceItHasOpenedAndNothingElse) {
  ASSERT_TRUE(StepUntil([] { return Scene::IsPopupOpen("ReadyRibbonPopup"); }));
  EXPECT_FALSE(TutorialSkipper::Skip()) << "the ribbon is no tutorial";
  Answer("ReadyRibbonPopup", {});
  ASSERT_TRUE(TutorialShown());
  EXPECT_FALSE(Tutorial()->isCloseable);
  EXPECT_FALSE(TutorialSkipper::Skip()) << "still opening";
  bool closed = false;
  ASSERT_TRUE(StepUntil([&closed] { return closed = closed || TutorialSkipper::Skip(); }));
  ASSERT_TRUE(StepUntil([] { return !TutorialShown(); }));
  EXPECT_EQ(Pc()->shooterState, ShooterState::Stay);
}

}  // namespace
}  // namespace screens_testing
