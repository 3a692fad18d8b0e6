/*
 * Checks how requested orientation, device orientation and permissions combine into what the
 * screen shows, and that width and height turn along with it. The cases drive the static Screen
 * state directly, so the order of the setter calls is part of what they test.
 */
#include "engine/render/screen.h"

#include <gtest/gtest.h>

#include "engine/test_support.h"

namespace engine {
namespace {

using O = ScreenOrientation;
class ScreenTest : public testing::EngineTest {};

// The screen turns with the device only while the game lets it rotate, and only where it may.
TEST_F(ScreenTest, TheScreenFollowsTheDeviceOnlyUnderAutoRotationAndWhereAllowed) {
  struct Row {
    const char* name;
    O requested;
    bool landscapeLeftAllowed;
    O device;
    O shown;
    int width, height;
  };
  const Row rows[] = {
      {"auto-rotation turns to landscape", O::AutoRotation, true, O::LandscapeLeft, O::LandscapeLeft, 960, 640},
      {"a fixed portrait stays", O::Portrait, true, O::LandscapeLeft, O::Portrait, 640, 960},
      {"a forbidden orientation holds the last one", O::AutoRotation, false, O::LandscapeLeft, O::Portrait, 640, 960},
      {"unknown (square) changes nothing", O::AutoRotation, true, O::Unknown, O::Portrait, 640, 960},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // The state is shared, so without this the 960 x 640 left by the first row would carry over
    // into the next.
    Screen::Reset();
    Screen::SetAutorotateToLandscapeLeft(r.landscapeLeftAllowed);
    Screen::SetOrientation(r.requested);
    // The device moves last, when permission and request are already in place; in the first row
    // this call does the turning and swaps 640 x 960 to 960 x 640.
    Screen::SetDeviceOrientation(r.device);
    EXPECT_EQ(Screen::orientation(), r.shown);
    EXPECT_EQ(Screen::requestedOrientation(), r.requested);
    EXPECT_EQ(Screen::width(), r.width);
    EXPECT_EQ(Screen::height(), r.height);
  }
}

TEST_F(ScreenTest, AskingForAutoRotationTurnsToADeviceHeldSidewaysAndAFixedOrientationTurnsBack) {
  // The request is still Portrait here, so the turn is only remembered; asking for AutoRotation
  // below acts on it without a second device report.
  Screen::SetDeviceOrientation(O::LandscapeLeft);
  EXPECT_EQ(Screen::orientation(), O::Portrait);
  Screen::SetOrientation(O::AutoRotation);
  EXPECT_EQ(Screen::orientation(), O::LandscapeLeft);
  EXPECT_EQ(Screen::width(), 960);
  Screen::SetOrientation(O::Portrait);
  EXPECT_EQ(Screen::orientation(), O::Portrait);
  EXPECT_EQ(Screen::width(), 640);
}

TEST_F(ScreenTest, AShapeStandsForTheOrientationThatMayShowIt) {
  EXPECT_EQ(Screen::OrientationOfShape(960, 640), O::LandscapeLeft);
  EXPECT_EQ(Screen::OrientationOfShape(640, 960), O::Portrait);
  EXPECT_EQ(Screen::OrientationOfShape(700, 700), O::Unknown);
  // With the first choice of each shape off and its twin still on, the same sizes map to the
  // twins.
  Screen::SetAutorotateToLandscapeLeft(false);
  Screen::SetAutorotateToPortrait(false);
  EXPECT_EQ(Screen::OrientationOfShape(960, 640), O::LandscapeRight);
  EXPECT_EQ(Screen::OrientationOfShape(640, 960), O::PortraitUpsideDown);
}

}  // namespace
}  // namespace engine
