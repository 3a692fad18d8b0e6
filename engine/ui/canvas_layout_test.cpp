/*
 * Checks canvas layout by building small trees and comparing the results with rectangles worked
 * out by hand. The expected numbers rest on a 640 x 960 screen with its origin at the bottom left,
 * so the canvas centre is (320, 480); the scaler test sets other resolutions itself. Placement is
 * read straight from the rect transforms without running a frame. The last test steps one frame,
 * so that the recorded draw items and the pointer's raycast can be held against the same tree.
 */
#include "engine/ui/canvas_layout.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/headless_render_backend.h"
#include "engine/render/screen.h"
#include "engine/test_support.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// Compares field by field with a small tolerance, since the rectangles come out of float
// arithmetic, and a failure names the side that is off.
void ExpectRect(Rect a, Rect b) {
  EXPECT_NEAR(a.x, b.x, 1e-3);
  EXPECT_NEAR(a.y, b.y, 1e-3);
  EXPECT_NEAR(a.width, b.width, 1e-3);
  EXPECT_NEAR(a.height, b.height, 1e-3);
}

// Tests that loop over cases reset the engine and build a new canvas each time, so canvas_ refers
// to the canvas made last.
class CanvasLayoutTest : public testing::EngineTest {
 protected:
  GameObject* MakeCanvas() {
    GameObject* go = GameObject::Create("Canvas");
    go->AddComponent<RectTransform>();
    canvas_ = go->AddComponent<Canvas>();
    return go;
  }
  RectTransform* Child(GameObject* parent, const char* name = "Child") {
    return GameObject::Create(name, parent)->AddComponent<RectTransform>();
  }
  Canvas* canvas_ = nullptr;
};

TEST_F(CanvasLayoutTest, RectTransformsPlaceElementsInTheirParentsRectangle) {
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vector3 scale;
    Rect screen;
  };
  // The pivot lands on the anchor point plus the anchored position, and the size is the anchor
  // span plus sizeDelta. The centred box starts at 320 - 50 = 270 and 480 - 25 = 455. The margin
  // case is 640 - 20 = 620 wide. The corner case has its pivot at (635, 955), so it starts 40
  // lower and further left. Scaling by (2, 0.5) about a left pivot keeps x at 320 and makes 100 x
  // 100 into 200 x 50.
  const Case cases[] = {
      {"centred box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {1, 1, 1}, {270, 455, 100, 50}},
      {"stretched with a 10-unit margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {1, 1, 1}, {10, 10, 620, 940}},
      {"top-right corner, pivot there", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {40, 40}, {1, 1, 1}, {595, 915, 40, 40}},
      {"a bar across the vertical middle", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 30}, {1, 1, 1}, {0, 465, 640, 30}},
      {"scaled about a left pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {0, 0}, {100, 100}, {2, 0.5f, 1}, {320, 455, 200, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Reset();
    RectTransform* rt = Child(MakeCanvas());
    rt->SetAnchorMin(c.anchorMin);
    rt->SetAnchorMax(c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetAnchoredPosition(c.anchoredPosition);
    rt->SetSizeDelta(c.sizeDelta);
    rt->transform().SetLocalScale(c.scale);
    ExpectRect(rt->ScreenRect(), c.screen);
  }
}

TEST_F(CanvasLayoutTest, OffsetsAndNestingComposeLikeTheEngineDoes) {
  RectTransform* panel = Child(MakeCanvas(), "Panel");
  panel->StretchToParent();
  panel->SetOffsetMin({20, 40});   // 20 in from the left, 40 up from the bottom
  // The upper offset is negative because it counts from the parent's top right corner: 640 - 20 -
  // 20 = 600 wide and 960 - 40 - 40 = 880 high.
  panel->SetOffsetMax({-20, -40});
  ExpectRect(panel->ScreenRect(), {20, 40, 600, 880});
  EXPECT_EQ(panel->rect().size(), Vector2(600, 880));
  RectTransform* title = Child(panel->gameObject(), "Title");
  title->SetAnchorMin({0, 1});
  title->SetAnchorMax({1, 1});
  title->SetPivot({0.5f, 1});
  title->SetSizeDelta({0, 100});
  // The title hangs from the panel's top edge at 40 + 880 = 920, so its lower edge is at 820.
  ExpectRect(title->ScreenRect(), {20, 820, 600, 100});
  // The anchors still span the panel's width, so the size delta has to make up the difference to
  // 300. The pivot stays in the middle at x 320, which puts the left edge at 170.
  title->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
  ExpectRect(title->ScreenRect(), {170, 820, 300, 100});
}

TEST_F(CanvasLayoutTest, ALocalPositionCountsFromTheParentsPivotWhateverTheAnchors) {
  RectTransform* panel = Child(MakeCanvas(), "Panel");
  panel->SetSizeDelta({400, 300});
  panel->SetPivot({0, 0});  // the panel's origin is its lower-left corner
  RectTransform* item = Child(panel->gameObject(), "Item");
  item->SetAnchorMin({1, 0.5f});
  item->SetAnchorMax({1, 0.5f});
  item->SetAnchoredPosition({-50, 10});
  // The anchor is the middle of the panel's right edge, (400, 150) from its lower left corner;
  // adding (-50, 10) gives (350, 160).
  EXPECT_EQ(item->localPosition(), Vector2(350, 160));
  item->SetLocalPosition({100, 100});
  // The same sum backwards: (100, 100) - (400, 150) = (-300, -50).
  EXPECT_EQ(item->anchoredPosition(), Vector2(-300, -50));
  ExpectRect(item->ScreenRect(), {320 + 100 - 50, 480 + 100 - 50, 100, 100});
}

TEST_F(CanvasLayoutTest, TheScalerMapsTheReferenceResolutionToTheScreen) {
  struct Case {
    int w, h;
    float match;
    float factor;
  };
  // With the 640 x 960 reference, 1080 x 1920 gives 1.6875 by width and 2 by height. Halfway in
  // log space is their geometric mean, the square root of 3.375, about 1.8371.
  const Case cases[] = {{640, 960, 0, 1}, {1280, 1920, 0, 2}, {1080, 1920, 0, 1.6875f}, {1080, 1920, 1, 2},
                        {1080, 1920, 0.5f, 1.837117f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " match " << c.match);
    Engine::Reset();
    Screen::SetResolution(c.w, c.h);
    GameObject* go = MakeCanvas();
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetMatchWidthOrHeight(c.match);
    // Read before any frame has run, so the factor must already follow the scaler's settings.
    EXPECT_NEAR(canvas_->scaleFactor(), c.factor, 1e-3);
    // A full-width bar of 100 canvas units is 100 x factor pixels tall and the screen's width.
    RectTransform* bar = Child(go);
    bar->SetAnchorMin({0, 0});
    bar->SetAnchorMax({1, 0});
    bar->SetPivot({0.5f, 0});
    bar->SetSizeDelta({0, 100});
    ExpectRect(bar->ScreenRect(), {0, 0, static_cast<float>(c.w), 100 * c.factor});
  }
}

TEST_F(CanvasLayoutTest, WorldCornersFollowTheCanvasMode) {
  RectTransform* box = Child(MakeCanvas());
  box->SetSizeDelta({100, 50});
  std::array<Vector3, 4> c;
  box->GetWorldCorners(c);
  EXPECT_EQ(c[0], Vector3(270, 455, 0));  // lower left, then clockwise
  EXPECT_EQ(c[2], Vector3(370, 505, 0));

  GameObject* camGo = GameObject::Create("UiCam");
  camGo->transform().SetPosition({0, 0, -10});
  auto* cam = camGo->AddComponent<Camera>();
  // Half the view's height is 10 units, so 960 pixels cover 20 units, or 48 pixels per unit. The
  // box's lower left corner is 50 pixels left of the centre and 25 below it, and the plane lies at
  // z = -10 + 5 = -5.
  cam->SetOrthographicSize(10);
  canvas_->SetRenderMode(RenderMode::ScreenSpaceCamera);
  canvas_->SetWorldCamera(cam);
  canvas_->SetPlaneDistance(5);
  box->GetWorldCorners(c);
  EXPECT_NEAR(c[0].x, -50.0f / 48, 1e-4);  // screen pixels turned into the camera's world at the plane
  EXPECT_NEAR(c[0].y, -25.0f / 48, 1e-4);
  EXPECT_NEAR(c[0].z, -5, 1e-4);
  // The camera mode changes the world corners but leaves the box's place on the screen as it was.
  ExpectRect(box->ScreenRect(), {270, 455, 100, 50});
}

TEST_F(CanvasLayoutTest, BestFitShrinksTheTextUntilItFitsAndNeverPassesTheMaximum) {
  RectTransform* box = Child(MakeCanvas());
  box->SetSizeDelta({200, 40});
  auto* text = box->gameObject()->AddComponent<Text>("Loading...");
  text->SetResizeTextForBestFit(true);
  text->SetResizeTextMaxSize(30);
  EXPECT_EQ(text->EffectiveFontSize(), 30);  // 10 characters of 16.5 units fit in 200
  // At size 30 these 36 characters would need several lines of 30 units each, far more than the 40
  // units of height.
  text->SetText("Check your network connection again!");
  int size = text->EffectiveFontSize();
  EXPECT_LT(size, 30);
  // The chosen size fits and the next one up does not.
  EXPECT_LE(TextLayout::WrappedLines(text->text(), static_cast<float>(size), 200) * size, 40);
  EXPECT_GT(TextLayout::WrappedLines(text->text(), static_cast<float>(size + 1), 200) * (size + 1), 40);
  text->SetResizeTextForBestFit(false);
  // The text's own font size was never changed by the fitting, so it applies again.
  EXPECT_EQ(text->EffectiveFontSize(), 14);
}

TEST_F(CanvasLayoutTest, GroupsFadeAndMasksClipForDrawingAndThePointer) {
  auto* backend = HeadlessRenderBackend::Install();
  GameObject* root = MakeCanvas();
  RectTransform* view = Child(root, "View");
  view->SetSizeDelta({100, 100});
  view->gameObject()->AddComponent<RectMask2D>();
  view->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  RectTransform* item = Child(view->gameObject(), "Item");
  // Wider than its masked parent: the item spans x 170 to 470, the mask 270 to 370.
  item->SetSizeDelta({300, 50});
  auto* image = item->gameObject()->AddComponent<Image>("panel");
  image->SetColor(Color(1, 1, 1, 0.8f));
  Step();
  const DrawItem& q = backend->lastFrame().items().at(0);
  // The image's own alpha times the group's: 0.8 x 0.5 = 0.4.
  EXPECT_NEAR(q.color.a, 0.4f, 1e-5);
  ASSERT_TRUE(q.clipped);
  ExpectRect(q.clip, {270, 430, 100, 100});  // window pixels, y down
  // Inside the item but outside the mask: not hit.
  EXPECT_EQ(EventSystem::Raycast({450, 480}), nullptr);
  EXPECT_EQ(EventSystem::Raycast({330, 480}), item->gameObject());
}

}  // namespace
}  // namespace engine
