/*
 * Checks the anchor by waking it under a camera of known size and aspect and comparing the
 * transform afterwards. The layout runs once, during waking, so the orientation, camera and fields
 * it reads have to be set before the object is activated. The table test covers the shifts and
 * scales; the other two cover the fallback to the main camera and the reading of the orientation.
 */
#include "scene/gui_anchor2.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/test_support.h"

namespace {

using engine::GameObject;
using engine::ScreenOrientation;
using engine::Vector3;
using Scale = GUIAnchor2::eScaleType;

// The start values differ from axis to axis, so a shift or scale on the wrong axis shows. The
// camera stands off the origin, so a distance measured from the origin instead of the camera shows
// too.
class GUIAnchor2Test : public engine::testing::EngineTest {
 protected:
  // A camera at (1, 2, -10) showing 10 units above and below its centre at the given aspect, and an
  // object at (-4, 6, 3) with scale (2, 3, 4) whose anchor wakes with the given set-up.
  GUIAnchor2* Wake(float aspect, GUIAnchor2::Anchor anchor, Scale scale = Scale::NONE, float rate = 1,
                   GUIAnchor2::Range range = {}) {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform().SetPosition({1, 2, -10});
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->SetOrthographicSize(10);
    cam->SetAspect(aspect);
    GameObject* go = GameObject::Create("Widget");
    go->transform().SetPosition({-4, 6, 3});
    go->transform().SetLocalScale({2, 3, 4});
    // Kept inactive while the component is added and set up, so that Awake does not run on default
    // fields; the activation at the end wakes it.
    go->SetActive(false);
    auto* a = go->AddComponent<GUIAnchor2>();
    a->viewCamera = cam;
    a->anchor = anchor;
    a->scale = scale;
    a->rate = rate;
    a->range = range;
    go->SetActive(true);
    return a;
  }
};

// The tolerance is absolute, which suits coordinates that stay below ten.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4);
  EXPECT_NEAR(actual.y, expected.y, 1e-4);
  EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

// One case: the set-up first, then the world position and local scale expected after waking. An
// empty range in a row means the default of 0 to 2.
struct Row {
  const char* name;
  bool portrait;
  float aspect;
  GUIAnchor2::Anchor anchor;
  Scale scale;
  float rate;
  GUIAnchor2::Range range;
  Vector3 position;
  Vector3 scaleAfter;
};

// h = 10. On a 9:16 portrait screen (c = 0.5625 against 2/3) a side anchor moves in by h x 0.1042 and
// a top or bottom anchor out by h x 0.1852; both edges scale the distance to the camera instead.
TEST_F(GUIAnchor2Test, ShiftsAndScalesByTheAspectTable) {
  const float c = 0.5625f, design = 2.0f / 3.0f;
  // A side anchor follows the view's half width, h times the aspect: 6.6667 at the design and
  // 5.625 here.
  const float side = 10 * (design - c);      // 1.0417
  const float up = 10 * (design / c - 1);    // 1.8519
  // With both sides anchored the object keeps its share of the width: 5 left of the camera becomes
  // 5 * 0.84375 = 4.21875, so x ends at -3.21875.
  const float narrow = c / design;           // 0.84375
  // With top and bottom anchored, 4 above the camera becomes 4 * 1.18519 = 4.74074, so y ends at
  // 6.74074.
  const float tall = design / c;             // 1.18519
  const Vector3 start{-4, 6, 3}, unit{2, 3, 4};
  // In landscape the 16:9 row moves x by 10 * (1.5 - 1.7778) to -6.7778, widens the scale from 2
  // to 2.3704 and leaves y alone. The 4:3 row moves x by 1.6667 to -2.3333 and y by 10 * 0.125 to
  // 7.25.
  const Row rows[] = {
      {"left", true, c, {true, false, false, false}, Scale::NONE, 1, {}, {-4 + side, 6, 3}, unit},
      {"right", true, c, {false, true, false, false}, Scale::NONE, 1, {}, {-4 - side, 6, 3}, unit},
      {"left and right", true, c, {true, true, false, false}, Scale::NONE, 1, {}, {1 - 5 * narrow, 6, 3}, unit},
      {"top", true, c, {false, false, true, false}, Scale::NONE, 1, {}, {-4, 6 + up, 3}, unit},
      {"bottom", true, c, {false, false, false, true}, Scale::NONE, 1, {}, {-4, 6 - up, 3}, unit},
      {"top and bottom", true, c, {false, false, true, true}, Scale::NONE, 1, {}, {-4, 2 + 4 * tall, 3}, unit},
      {"a corner keeps both shifts", true, c, {true, false, true, false}, Scale::NONE, 1, {}, {-4 + side, 6 + up, 3}, unit},
      {"half the rate", true, c, {true, false, true, false}, Scale::NONE, 0.5f, {}, {-4 + side / 2, 6 + up / 2, 3}, unit},
      {"scale ALL", true, c, {}, Scale::ALL, 1, {}, start, unit * narrow},
      {"scale HORIZON", true, c, {}, Scale::HORIZON, 1, {}, start, {2 * narrow, 3, 4}},
      {"scale ORTH_ALL", true, c, {}, Scale::ORTH_ALL, 1, {}, start, unit * tall},
      {"scale ORTH_HORIZON scales y", true, c, {}, Scale::ORTH_HORIZON, 1, {}, start, {2, 3 * tall, 4}},
      {"a landscape camera on a portrait screen counts as turned", true, 1 / c, {true, false, true, false},
       Scale::NONE, 1, {}, {-4 + side, 6 + up, 3}, unit},
      {"exactly the design aspect", true, design, {true, false, true, false}, Scale::ALL, 1, {}, start, unit},
      {"0.62 at or above range.max 0.6", true, 0.62f, {true, false, false, false}, Scale::NONE, 1, {0, 0.6f}, start, unit},
      {"0.5625 below range.max 0.6", true, c, {true, false, false, false}, Scale::NONE, 1, {0, 0.6f}, {-4 + side, 6, 3}, unit},
      {"at range.min", true, c, {true, false, false, false}, Scale::NONE, 1, {c, 2}, start, unit},
      // Landscape, design 1.5: a 16:9 screen is wider, so only the sides move (outwards).
      {"landscape 16:9 left", false, 16.0f / 9, {true, false, true, false}, Scale::HORIZON, 1, {},
       {-4 + 10 * (1.5f - 16.0f / 9), 6, 3}, {2 * (16.0f / 9) / 1.5f, 3, 4}},
      // A 4:3 landscape screen is taller than the design: both passes.
      {"landscape 4:3 corner", false, 4.0f / 3, {true, false, true, false}, Scale::NONE, 1, {},
       {-4 + 10 * (1.5f - 4.0f / 3), 6 + 10 * (1.5f / (4.0f / 3) - 1), 3}, unit},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    engine::Engine::Reset();
    // Has to come before Wake, because the layout picks its design aspect from the orientation
    // while waking.
    engine::Screen::SetOrientation(r.portrait ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft);
    GUIAnchor2* a = Wake(r.aspect, r.anchor, r.scale, r.rate, r.range);
    ExpectNear(a->transform().position(), r.position);
    ExpectNear(a->transform().localScale(), r.scaleAfter);
    // Awake records before the layout moves the object, so the record must still hold the start.
    ExpectNear(a->position, start);  // what it recorded
    EXPECT_FLOAT_EQ(a->designAspect(), r.portrait ? design : 1.5f);
  }
}

TEST_F(GUIAnchor2Test, WithoutACameraItTakesTheMainOneAndWarnsOfAnAmbiguousAnchor) {
  engine::LogCapture logs;
  GameObject* camGo = GameObject::Create("Main Camera");
  camGo->SetTag("MainCamera");
  auto* cam = camGo->AddComponent<engine::Camera>();
  cam->SetOrthographicSize(10);
  cam->SetAspect(0.5625f);
  GameObject* go = GameObject::Create("Widget");
  go->SetActive(false);
  auto* a = go->AddComponent<GUIAnchor2>();
  // Opposite edges together with no camera set are what bring the warning, and the fallback to the
  // main camera must still happen.
  a->anchor = {true, true, false, false};
  go->SetActive(true);
  EXPECT_EQ(a->viewCamera.get(), cam);
  EXPECT_EQ(logs.Messages(engine::LogType::Warning), (std::vector<std::string>{"Invalid Camera !!!"}));
  EXPECT_EQ((GUIAnchor2::Range{0, 0.6f}.ToString()), "min(0), max(0.6)");
}

// The engine's screen reports the orientation it shows (as a phone does under auto-rotation), so the
// four fixed values are what the test meets.
TEST_F(GUIAnchor2Test, PortraitIsReadFromTheOrientationTheScreenShows) {
  using engine::Screen;
  const std::pair<ScreenOrientation, bool> rows[] = {
      {ScreenOrientation::Portrait, true},
      {ScreenOrientation::PortraitUpsideDown, true},
      {ScreenOrientation::LandscapeLeft, false},
      {ScreenOrientation::LandscapeRight, false},
  };
  for (auto [o, portrait] : rows) {
    Screen::SetOrientation(o);
    EXPECT_EQ(GUIAnchor2::IsPortrate(), portrait) << static_cast<int>(o);
  }
  // The device is turned before auto-rotation is switched on, so the screen has a landscape side
  // to show.
  Screen::SetDeviceOrientation(ScreenOrientation::LandscapeLeft);
  Screen::SetOrientation(ScreenOrientation::AutoRotation);
  EXPECT_FALSE(GUIAnchor2::IsPortrate());
}

}  // namespace
