// Curtains, the input lock with its waiting indicator, the banner band and the back key.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/toolkit_camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scene/indicator_with_message.h"
#include "scene/scene_test_fixture.h"

namespace scene_testing {
namespace {

using ::testing::ElementsAre;
using engine::Vector3;

// The camera kinds that SetCurtain and BlockBanner tell apart: one that is no ToolkitCamera, a
// ToolkitCamera with its origin left as created, and one whose settings put the origin at the
// bottom left.
enum class Lens { Plain, ToolkitCentred, ToolkitBottomLeft };

// A member whose camera is of the given kind; the bottom-left origin comes from a settings camera.
engine::GameObject* MemberWithCamera(Journal* journal, Lens lens, engine::Camera** camera) {
  engine::GameObject* member = engine::GameObject::Create("T");
  member->AddComponent<ScreenRecorder>(journal);
  engine::GameObject* camGo = engine::GameObject::Create("cam", member);
  if (lens == Lens::Plain) {
    auto* cam = camGo->AddComponent<engine::Camera>();
    // Size 5 with aspect 0.5 gives a view 5 wide and 10 high; the literal numbers in the Plain
    // rows of the tests below rest on this.
    cam->SetOrthographicSize(5);
    cam->SetAspect(0.5f);
    *camera = cam;
  } else {
    auto* cam = camGo->AddComponent<engine::ToolkitCamera>();
    if (lens == Lens::ToolkitBottomLeft) {
      // The origin is set on another camera and inherited, so a test passes only if the code asks
      // settings() and not the camera itself.
      auto* settings = engine::GameObject::Create("settings")->AddComponent<engine::ToolkitCamera>();
      settings->SetOrthographicOrigin(engine::OrthographicOrigin::BottomLeft);
      cam->SetInheritSettings(settings);
    }
    *camera = cam;
  }
  engine::GameObject* curtain = engine::GameObject::Create("curtain", member);
  // An arbitrary centre that is easy to recognise: finding it again shows that SetCurtain left the
  // centre alone.
  curtain->AddComponent<engine::BoxCollider>()->SetCenter({7, 7, 7});
  // Starts off, so that the first announcement can be heard while the curtain is still inactive.
  curtain->SetActive(false);
  return member;
}

TEST_F(SceneTest, CurtainCoversTheViewWithAMarginAndIsAnnouncedBeforeItSwitches) {
  struct Row {
    Lens lens;
    // Expected size and centre from the view's width and height.
    std::function<Vector3(float w, float h)> size, centre;
  };
  // The Plain row states its size in numbers, 5 x 1.2 and 10 x 1.2; the other two derive theirs
  // from the measured view.
  const std::vector<Row> rows = {
      {Lens::Plain, [](float, float) { return Vector3{6, 12, 1.2f}; }, [](float, float) { return Vector3{7, 7, 7}; }},
      {Lens::ToolkitCentred, [](float w, float h) { return Vector3{w * 1.2f, h * 1.2f, 1.2f}; },
       [](float, float) { return Vector3{7, 7, 7}; }},
      {Lens::ToolkitBottomLeft, [](float w, float h) { return Vector3{w * 1.2f, h * 1.2f, 1.2f}; },
       [](float w, float h) { return Vector3{w / 2, h / 2, 0}; }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.lens));
    Restart();
    engine::Camera* cam = nullptr;
    engine::GameObject* member = MemberWithCamera(&journal, row.lens, &cam);
    engine::GameObject* curtain = member->FindChild("curtain");
    std::vector<std::string> heard;
    // Notes the curtain's state at the moment the message arrives, which proves that the
    // announcement comes before the switch in both directions.
    member->GetComponent<ScreenRecorder>()->RegisterMessage("OnCurtainActive", [&](const std::any& on) {
      heard.push_back(ParamText(on) + (curtain->activeSelf() ? " while on" : " while off"));
    });
    const engine::Vector2 view = Scene::GetCameraSizeInWorldSpace(cam);

    Scene::SetCurtain(member, true);
    auto* box = curtain->GetComponent<engine::BoxCollider>();
    EXPECT_EQ(box->size(), row.size(view.x, view.y));
    EXPECT_EQ(box->center(), row.centre(view.x, view.y));
    // Replaces the computed size with a unit cube, so that any resizing while switching off would
    // be noticed.
    box->SetSize({1, 1, 1});
    Scene::SetCurtain(member, false);  // switching off leaves the size alone
    EXPECT_EQ(box->size(), Vector3::one());
    EXPECT_FALSE(curtain->activeSelf());
    EXPECT_THAT(heard, ElementsAre("true while off", "false while on"));
  }
}

// Each call supplies one more part than the last and so gets one check further: no member, no
// curtain, no camera, no collider. The expected list therefore also fixes the order of the checks
// in SetCurtain.
TEST_F(SceneTest, CurtainWithMissingPartsIsReported) {
  engine::GameObject* member = engine::GameObject::Create("M");
  Scene::SetCurtain(nullptr, true);
  Scene::SetCurtain(member, true);
  engine::GameObject::Create("curtain", member);
  Scene::SetCurtain(member, true);
  engine::GameObject::Create("cam", member)->AddComponent<engine::Camera>();
  Scene::SetCurtain(member, true);
  EXPECT_THAT(journal, ElementsAre("assert:sceneMember_is_null", "assert:curtain_is_null", "assert:cam_is_null",
                                   "assert:boxCol_is_null"));
  EXPECT_TRUE(member->FindChild("curtain")->activeSelf());  // untouched
}

// What a lock covers, what the indicator shows, and that one unlock undoes any number of locks.
TEST_F(SceneTest, LockCoversTheFrontAndShowsTheIndicatorWhenAsked) {
  struct Row {
    const char* what;
    bool screen;  // a screen (with the overlay shown) is current
    std::function<void()> lock;
    std::vector<std::string> covered;  // curtains announced on by the lock
    std::string indicator;             // "" when it is not showing
  };
  // With nothing current there is no curtain to announce, yet the game is locked and the default
  // text appears. The "twice" row expects every announcement twice, because Lock does not look
  // whether it is already locked.
  const std::vector<Row> rows = {
      {"nothing current", false, [] { Scene::Lock(true); }, {}, "Loading..."},
      {"plain lock", true, [] { Scene::Lock(); }, {"A:OnCurtainActive(true)", "O:OnCurtainActive(true)"}, ""},
      {"with a message", true, [] { Scene::Lock("Connecting"); }, {"A:OnCurtainActive(true)", "O:OnCurtainActive(true)"},
       "Connecting"},
      {"twice", true, [] { Scene::Lock(); Scene::Lock(std::string("Again")); },
       {"A:OnCurtainActive(true)", "O:OnCurtainActive(true)", "A:OnCurtainActive(true)", "O:OnCurtainActive(true)"},
       "Again"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Restart();
    if (row.screen) {
      EnterFirst("A");
      Scene::ShowOverlay("O");
      // Entering A and showing O may announce curtains too; those must not count as the lock's.
      journal.clear();
    }
    row.lock();
    EXPECT_EQ(Only(journal, {"OnCurtainActive"}), row.covered);
    EXPECT_TRUE(Scene::IsLocked());
    IndicatorWithMessage* indicator = IndicatorWithMessage::instance();
    // There may be no indicator at all after a lock that did not ask for one, so null counts as
    // not showing.
    const bool showing = indicator && indicator->gameObject()->activeSelf();
    EXPECT_EQ(showing ? indicator->Text() : "", row.indicator);

    journal.clear();
    Scene::Unlock();
    EXPECT_FALSE(Scene::IsLocked());
    // Used without a null check: an instance is expected to exist after Unlock even in the row
    // whose lock showed no indicator.
    EXPECT_FALSE(IndicatorWithMessage::instance()->gameObject()->activeSelf());
    if (row.screen) {
      // One announcement for each member, also after two locks: a single Unlock is enough.
      EXPECT_THAT(Only(journal, {"OnCurtainActive"}), ElementsAre("A:OnCurtainActive(false)", "O:OnCurtainActive(false)"));
      EXPECT_FALSE(CurtainOn("A"));
      EXPECT_FALSE(CurtainOn("O"));
    }
  }
}

TEST_F(SceneTest, IndicatorIsAFullScreenOverlayWithOneCentredText) {
  Scene::Lock("Hello");
  engine::GameObject* go = engine::GameObject::Find("__IndicatorWithMessage__");
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->GetComponent<engine::Canvas>()->renderMode(), engine::RenderMode::ScreenSpaceOverlay);
  engine::GameObject* panel = go->FindChild("Panel");
  auto* panelRect = panel->GetComponent<engine::RectTransform>();
  // Anchors at opposite corners with zero offsets stretch the panel over its whole parent,
  // whatever the screen size.
  EXPECT_EQ(panelRect->anchorMin(), (engine::Vector2{0, 0}));
  EXPECT_EQ(panelRect->anchorMax(), (engine::Vector2{1, 1}));
  EXPECT_EQ(panelRect->offsetMin(), (engine::Vector2{0, 0}));
  EXPECT_EQ(panelRect->offsetMax(), (engine::Vector2{0, 0}));
  EXPECT_EQ(panel->GetComponent<engine::Image>()->color(), (engine::Color{0, 0, 0, 0.8f}));
  engine::GameObject* textGo = panel->FindChild("Text");
  // Both anchors lie at half height and span the full width, so the text line stays in the middle
  // of the panel.
  EXPECT_EQ(textGo->GetComponent<engine::RectTransform>()->anchorMin(), (engine::Vector2{0, 0.5f}));
  EXPECT_EQ(textGo->GetComponent<engine::RectTransform>()->anchorMax(), (engine::Vector2{1, 0.5f}));
  auto* text = textGo->GetComponent<engine::Text>();
  EXPECT_EQ(text->text(), "Hello");
  EXPECT_EQ(text->font(), "SystemFont");
  EXPECT_EQ(text->alignment(), engine::TextAnchor::MiddleCenter);
  EXPECT_TRUE(text->resizeTextForBestFit());
  // Best fit may shrink a long message, but does not enlarge a short one beyond 30.
  EXPECT_EQ(text->resizeTextMaxSize(), 30);
  EXPECT_EQ(text->color(), engine::Color::white());

  Scene::Unlock();
  // Unlock merely hid the indicator. The text pointer fetched before is read again below, which
  // works only because the same object is reused.
  Scene::Lock("Bye");  // the same object again
  EXPECT_EQ(engine::GameObject::Find("__IndicatorWithMessage__"), go);
  EXPECT_EQ(text->text(), "Bye");
}

TEST_F(SceneTest, BannerBandLiesAlongTheBottomOfTheView) {
  struct Row {
    Lens lens;
    std::function<Vector3(float w, float h)> size, centre;
  };
  const std::vector<Row> rows = {
      {Lens::Plain, [](float, float) { return Vector3{5, 0.78125f, 0.1f}; },
       [](float, float) { return Vector3{0, -(5 - 0.390625f), 1}; }},
      {Lens::ToolkitCentred, [](float w, float h) { return Vector3{w, 0.078125f * h, 1}; },
       [](float, float h) { return Vector3{0, -(h - 0.078125f * h / 2), 1}; }},
      {Lens::ToolkitBottomLeft, [](float w, float h) { return Vector3{w, 0.078125f * h, 1}; },
       [](float, float h) { return Vector3{0, -(h / 2 - 0.078125f * h / 2), 1}; }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.lens));
    Restart();
    engine::Camera* cam = nullptr;
    MemberWithCamera(&journal, row.lens, &cam);
    // The expected values come from this measurement, while BlockBanner reads the camera itself,
    // so the rows also require the two ways of measuring to agree.
    const engine::Vector2 view = Scene::GetCameraSizeInWorldSpace(cam);
    Scene::BlockBanner(cam);
    // The camera's object has no collider beforehand, so this one must have been added by
    // BlockBanner.
    auto* box = cam->gameObject()->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->enabled());
    EXPECT_EQ(box->size(), row.size(view.x, view.y));
    EXPECT_EQ(box->center(), row.centre(view.x, view.y));
  }
  journal.clear();
  Scene::BlockBanner(nullptr);
  EXPECT_THAT(journal, ElementsAre("assert:camera_is_null"));
}

// Presses of the back key (down in one frame, up in the next) against the one-second clock.
TEST_F(SceneTest, BackKeyReachesTheFrontAtMostOncePerSecond) {
  struct Row {
    const char* what;
    std::function<void()> script;
    std::vector<std::string> heard;
  };
  // The key is released in the second of the two steps, and that is where OnAndroidEscape acts.
  auto press = [this] {
    engine::Input::PushKeyPress(engine::KeyCode::Escape);
    Step(2, kStep);
  };
  auto wait = [this](int frames) { Step(frames, kStep); };
  // Four frames are 0.4 s, so a frame is 0.1 s here. In the first row the release comes 0.2 s
  // after routing was turned on, short of the second that is needed.
  const std::vector<Row> rows = {
      {"a first press needs a second of routing", [&] { press(); }, {}},
      {"two presses 0.4 s apart: the second is dropped",
       [&] {
         wait(10);
         // Released 1.2 s after the start, so it is taken and the clock returns to 0. The next
         // release follows four frames later, at 0.4 s, and is dropped.
         press();
         wait(2);
         press();
       },
       {"A:OnEscape"}},
      {"a second later the next one is taken",
       [&] {
         wait(10);
         press();
         // Eight frames and the two of the press make one full second, and a press at exactly the
         // interval is accepted.
         wait(8);
         press();
       },
       {"A:OnEscape", "A:OnEscape"}},
      {"a press while locked is dropped and keeps the clock",
       [&] {
         wait(10);
         Scene::Lock();
         press();
         Scene::Unlock();
         // Marks the unlock in the journal, so that the expected order shows which of the two
         // presses was heard. The clock ran on during the lock, so the second press needs no new
         // wait.
         journal.push_back("-- unlocked");
         press();
       },
       {"-- unlocked", "A:OnEscape"}},
      {"turned on twice it counts each frame once",
       [&] {
         Scene::SetEnableAndroidEscapeEvent(true);
         // Six frames and the two of the press make 0.8 s, too early. Had the handler been
         // registered twice, each frame would count double, 1.6 s, and the press would get
         // through.
         wait(6);
         press();
       },
       {}},
      {"turned off it hears nothing",
       [&] {
         // Waits past the interval first, so that the silence comes from turning the routing off
         // and not from the clock.
         wait(10);
         Scene::SetEnableAndroidEscapeEvent(false);
         press();
       },
       {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Restart();
    EnterFirst("A");
    // Turned on after A has been entered, so the frames spent entering are not counted by the
    // clock.
    Scene::SetEnableAndroidEscapeEvent(true);
    row.script();
    EXPECT_EQ(Only(journal, {"OnEscape", "-- "}), row.heard);
  }
}

// No screen is entered and no popup shown, so neither receiver exists. Escape is called directly,
// which leaves the clock and the lock out of it.
TEST_F(SceneTest, EscapeWithNothingCurrentWarns) {
  Scene::Escape();
  EXPECT_THAT(journal, ElementsAre("warning:Escape : Does not response any scene or popup."));
}

}  // namespace
}  // namespace scene_testing
