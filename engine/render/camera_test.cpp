/*
 * Checks cameras, toolkit cameras and anchors against worked numbers: projection round trips, the
 * extents for each scale mode, inherited settings, the choice of main camera and anchor placement.
 * Many expected values come from 48 pixels per world unit on a 640 by 960 screen, the size the
 * tests rely on the fixture to start with. Tabled cases run in loops under SCOPED_TRACE, so a
 * failure tells which case it came from.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/render/camera_anchor.h"
#include "engine/render/screen.h"
#include "engine/render/toolkit_camera.h"
#include "engine/test_support.h"

namespace engine {
namespace {

class CameraTest : public testing::EngineTest {};

void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

// The camera is enabled as soon as it is added, so it joins Camera's list here. Size is half the
// view's height: the default 10 shows 20 units.
Camera* MakeCamera(Vector3 position, float size = 10) {
  GameObject* go = GameObject::Create("Cam");
  go->transform().SetPosition(position);
  auto* cam = go->AddComponent<Camera>();
  cam->SetOrthographicSize(size);
  return cam;
}

TEST_F(CameraTest, WorldToScreenToWorldRoundTrips) {
  struct Case {
    const char* name;
    bool orthographic;
    Vector3 cameraPosition;
    Vector3 cameraEuler;
    Rect viewport;
  };
  const Case cases[] = {
      {"centred orthographic", true, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}},
      {"moved, turned, half viewport", true, {3, -2, -5}, {0, 0, 30}, {0.5f, 0, 0.5f, 1}},
      {"perspective", false, {1, 2, -20}, {10, -15, 0}, {0, 0, 1, 1}},
  };
  // The last point lies off the z = 0 plane, so the round trip must carry depth through the screen
  // point's z as well as x and y.
  const Vector3 points[] = {{0, 0, 0}, {4.5f, -7.25f, 0}, {-6, 9, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Camera* cam = MakeCamera(c.cameraPosition);
    cam->SetOrthographic(c.orthographic);
    cam->transform().SetEulerAngles(c.cameraEuler);
    // The half viewport starts at pixel 320 and is 320 wide, so this case fails if the rectangle's
    // offset is dropped in one direction only.
    cam->SetRect(c.viewport);
    for (Vector3 p : points) {
      Vector3 screen = cam->WorldToScreenPoint(p);
      ExpectNear(cam->ScreenToWorldPoint(screen), p);
      ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(p)), p);
    }
  }
}

TEST_F(CameraTest, ScreensAreAuthoredFor640x960AndATwentyUnitBand) {
  // An orthographic size of 10 over 960 pixels: 48 pixels per world unit, the band's edges at y = +-10.
  Camera* cam = MakeCamera({0, 0, -10});
  EXPECT_EQ(Screen::width(), 640);
  EXPECT_EQ(Screen::height(), 960);
  EXPECT_FLOAT_EQ(cam->aspect(), 640.0f / 960.0f);
  // The expected z is the distance from the camera at z = -10 to the point at z = 0. In the next
  // check x = -1 lies 48 pixels left of the middle, 320 - 48 = 272.
  ExpectNear(cam->WorldToScreenPoint({0, 10, 0}), {320, 960, 10});
  ExpectNear(cam->WorldToScreenPoint({-1, -10, 0}), {272, 0, 10});
  ExpectNear(cam->ScreenToWorldPoint({640, 480, 10}), {6.6667f, 0, 0});

  // The toolkit camera gets the same view from its native resolution alone.
  GameObject* go = GameObject::Create("TkCam");
  go->transform().SetPosition({0, 0, -10});
  auto* tk = go->AddComponent<ToolkitCamera>();
  Rect e = tk->ScreenExtents();
  // 960 pixels at 48 per unit make 20 units, and 640 make 13.3333.
  EXPECT_NEAR(e.height, 20, 1e-4);
  EXPECT_NEAR(e.width, 13.3333f, 1e-3);
  EXPECT_NEAR(tk->orthographicSize(), 10, 1e-4);
  ExpectNear(tk->WorldToScreenPoint({0, 10, 0}), {320, 960, 10});

  // A ray through a screen point starts on the near plane and looks along +z.
  Ray ray = cam->ScreenPointToRay({320, 960, 0});
  // The near plane is 0.3 by default, so the ray starts at z = -9.7; the z of the screen point
  // passed in is not used.
  ExpectNear(ray.origin, {0, 10, -10 + cam->nearClipPlane()});
  ExpectNear(ray.direction, {0, 0, 1});
}

TEST_F(CameraTest, ToolkitScreenExtentsFollowScreenModeAndOrigin) {
  struct Case {
    int w, h;
    AutoScaleMode mode;
    OrthographicOrigin origin;
    Rect expected;
  };
  // 1080 / 640 = 1.6875 is the scale, so 1920 pixels are 1137.78 native ones, or 23.7037 units at
  // 48 per unit.
  const float tall = 1920 / 1.6875f / 48;  // 640 native pixels across a 1080-pixel-wide phone
  // On 1080 x 1920, FitHeight scales by 1920 / 960 = 2, leaving 540 native pixels or 11.25 units
  // across. StretchToFit keeps the native 13.3333 by 20, and None divides the real pixels by 48
  // for 22.5 by 40. FitVisible takes the smaller of the two scales, so 1280 x 960 keeps scale 1
  // and shows extra width.
  const Case cases[] = {
      {640, 960, AutoScaleMode::FitVisible, OrthographicOrigin::Center, {-6.6667f, -10, 13.3333f, 20}},
      {640, 960, AutoScaleMode::FitVisible, OrthographicOrigin::BottomLeft, {0, 0, 13.3333f, 20}},
      {1080, 1920, AutoScaleMode::FitVisible, OrthographicOrigin::Center, {-6.6667f, -tall / 2, 13.3333f, tall}},
      {1080, 1920, AutoScaleMode::FitWidth, OrthographicOrigin::Center, {-6.6667f, -tall / 2, 13.3333f, tall}},
      {1080, 1920, AutoScaleMode::FitHeight, OrthographicOrigin::Center, {-5.625f, -10, 11.25f, 20}},
      {1080, 1920, AutoScaleMode::StretchToFit, OrthographicOrigin::Center, {-6.6667f, -10, 13.3333f, 20}},
      {1080, 1920, AutoScaleMode::None, OrthographicOrigin::BottomLeft, {0, 0, 22.5f, 40}},
      {1280, 960, AutoScaleMode::FitVisible, OrthographicOrigin::Center, {-13.3333f, -10, 26.6667f, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " mode " << static_cast<int>(c.mode));
    Screen::SetResolution(c.w, c.h);
    auto* tk = GameObject::Create("TkCam")->AddComponent<ToolkitCamera>();
    tk->SetAutoScaleMode(c.mode);
    tk->SetOrthographicOrigin(c.origin);
    Rect e = tk->ScreenExtents();
    EXPECT_NEAR(e.x, c.expected.x, 1e-3);
    EXPECT_NEAR(e.y, c.expected.y, 1e-3);
    EXPECT_NEAR(e.width, c.expected.width, 1e-3);
    EXPECT_NEAR(e.height, c.expected.height, 1e-3);
  }
}

TEST_F(CameraTest, ToolkitCameraTakesTheSettingsOfTheCameraItInheritsFrom) {
  auto* settings = GameObject::Create("Settings")->AddComponent<ToolkitCamera>();
  auto* cam = GameObject::Create("Cam")->AddComponent<ToolkitCamera>();
  cam->SetInheritSettings(settings);
  // Changed after the link was made, so the extents below are right only if the inheriting camera
  // reads these settings live instead of copying them.
  settings->SetNativeResolution(960, 640);
  settings->SetOrthographicOrigin(OrthographicOrigin::BottomLeft);
  Screen::SetOrientation(ScreenOrientation::LandscapeLeft);  // 960 x 640 now
  EXPECT_EQ(&cam->settings(), settings);
  Rect e = cam->ScreenExtents();
  EXPECT_NEAR(e.x, 0, 1e-4);
  EXPECT_NEAR(e.width, 20, 1e-4);
  EXPECT_NEAR(e.height, 13.3333f, 1e-3);

  LogCapture log;
  // The other camera already inherits from this one. The call must leave the link empty and log
  // exactly one error.
  settings->SetInheritSettings(cam);  // would be a loop
  EXPECT_EQ(settings->inheritSettings(), nullptr);
  EXPECT_EQ(log.Count(LogType::Error), 1);
}

TEST_F(CameraTest, MainCameraIsTheFirstEnabledOneTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* untagged = MakeCamera({});
  Camera* first = MakeCamera({});
  Camera* second = MakeCamera({});
  first->gameObject()->SetTag("MainCamera");
  second->gameObject()->SetTag("MainCamera");
  // The untagged camera was enabled earliest but is passed over; of the two tagged ones, the one
  // enabled first wins.
  EXPECT_EQ(Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  // An inactive object takes its camera off the list just as disabling the component does, which
  // leaves only the untagged one.
  second->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCamerasCount(), 1);
  EXPECT_EQ(Camera::allCameras()[0], untagged);
  Object::DestroyImmediate(untagged->gameObject());
  EXPECT_EQ(Camera::allCamerasCount(), 0);
}

TEST_F(CameraTest, AnchorsHoldTheirObjectAtAPointOfTheCamerasView) {
  struct Case {
    AnchorPoint point;
    Vector2 offsetPixels;
    Vector3 expected;
  };
  // The camera stands at (1, 2), which is added to each window point. An offset of 48 pixels is
  // one unit, so LowerCenter ends at y = -10 + 2 + 1 = -7, and UpperRight at x = 6.6667 + 1 - 1
  // and y = 10 + 2 - 2.
  const Case cases[] = {
      {AnchorPoint::LowerLeft, {}, {-6.6667f + 1, -10 + 2, 3}},
      {AnchorPoint::LowerCenter, {0, 48}, {1, -7, 3}},
      {AnchorPoint::MiddleRight, {}, {6.6667f + 1, 2, 3}},
      {AnchorPoint::UpperRight, {-48, -96}, {6.6667f, 10, 3}},
  };
  GameObject* camGo = GameObject::Create("Cam");
  camGo->transform().SetPosition({1, 2, -10});
  camGo->AddComponent<ToolkitCamera>();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.point));
    // No camera is set on the anchor, so it must find the toolkit camera by walking up to its
    // parent.
    GameObject* go = GameObject::Create("Anchor", camGo);
    go->transform().SetLocalPosition({0, 0, 13});  // the anchor keeps its depth
    auto* anchor = go->AddComponent<CameraAnchor>(c.point);
    anchor->SetOffsetPixels(c.offsetPixels);
    // Adding the component already placed the object, but with a zero offset, so it has to be
    // placed again.
    anchor->UpdateAnchor();
    ExpectNear(go->transform().position(), c.expected);
  }
  // It follows the screen once the frame's updates have run.
  GameObject* follower = GameObject::Create("Follower", camGo);
  follower->AddComponent<CameraAnchor>(AnchorPoint::UpperCenter);
  Screen::SetResolution(640, 1136);
  // Nothing calls UpdateAnchor directly here; the move has to come from the frame's LateUpdate.
  Step();
  // The width still fits at scale 1, so the view grows to 1136 / 48 = 23.6667 units, and its top
  // is half of that above the camera's y of 2.
  EXPECT_NEAR(follower->transform().position().y, 2 + 1136.0f / 48 / 2, 1e-3);
}

}  // namespace
}  // namespace engine
