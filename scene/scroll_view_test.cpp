// The world-space item scroller driven by the mouse as the window delivers it: resistance, the
// release rule, snapping, the notifications and the wheel.
#include "scene/scroll_view.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/test_support.h"
#include "engine/time.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::Vector2;
using engine::Vector3;
using Journal = std::vector<std::string>;

// Hears the view's three messages.
class MessageTarget : public engine::Component {
 public:
  // The journal is held as a raw pointer, so it has to outlive the component; the fixture passes
  // its own member.
  explicit MessageTarget(Journal* journal) {
    for (const char* name : {"OnBegin", "OnScroll", "OnEnd"})
      RegisterMessage(name, [journal, name](const std::any& p) {
        // The pointer form of any_cast gives null when the payload is not a GameObject*, so a
        // wrong payload is journalled as "?" instead of throwing out of the message call.
        auto* sender = std::any_cast<GameObject*>(&p);
        journal->push_back(std::string(name) + "(" + (sender && *sender ? (*sender)->name() : "?") + ")");
      });
  }
};

// A 640 x 960 screen showing 48 pixels per unit around the origin; the view's collider covers it.
// Items lie `spacing` apart along `axis`.
class ScrollViewTest : public engine::testing::EngineTest {
 protected:
  // Tests that run several cases call this again after Engine::Reset(), because the reset scene
  // needs its camera back.
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* camGo = GameObject::Create("Camera");
    camGo->SetTag("MainCamera");
    camGo->transform().SetPosition({0, 0, -10});
    // Orthographic size is half the view's height: 20 units over 960 pixels give the 48 pixels per
    // unit that Pixel() counts on.
    camGo->AddComponent<engine::Camera>()->SetOrthographicSize(10);
  }

  // Builds the view, its items and the message target, and points `view` and `sv` at the new ones.
  // The view is left inactive, so a test can still change authored fields before calling Start().
  // With the default spacing, item 2 lies 20 units along the axis.
  ScrollView* Make(int count, Vector3 axis = {1, 0, 0}, float spacing = 10) {
    view = GameObject::Create("View");
    view->SetActive(false);  // authored fields are set before it wakes
    view->AddComponent<engine::BoxCollider>(Vector3{}, Vector3{40, 40, 1});
    GameObject* root = GameObject::Create("Items", view);
    sv = view->AddComponent<ScrollView>();
    sv->itemRoot = root;
    for (int i = 0; i < count; ++i) {
      GameObject* item = GameObject::Create("Item" + std::to_string(i), root);
      item->transform().SetLocalPosition(axis * (spacing * static_cast<float>(i)));
      sv->items.emplace_back(item);
    }
    GameObject* target = GameObject::Create("Target");
    target->AddComponent<MessageTarget>(&journal);
    sv->targetObject = target;
    sv->messageScrollBegin = "OnBegin";
    sv->messageScroll = "OnScroll";
    sv->messageScrollEnd = "OnEnd";
    // The index is read when the callback runs, so the journal also shows that it was already
    // updated by then.
    sv->onScrollEnd = [this](ScrollView* v) { journal.push_back("onScrollEnd(" + std::to_string(v->GetScrollIndex()) + ")"); };
    return sv;
  }
  // Wakes the view and gives it one frame, then empties the journal so that a test sees only what
  // its own input causes.
  void Start() {
    view->SetActive(true);
    Step();
    journal.clear();
  }
  // World (-3, 0) becomes pixel (176, 480); pixel y grows upward like world y.
  static Vector2 Pixel(Vector2 world) { return {320 + world.x * 48, 480 + world.y * 48}; }
  // Presses at `from`, moves by `by` over one frame, holds one more frame and (optionally) lets go.
  void Drag(Vector2 from, Vector2 by, bool release = true) {
    // Press, move and release each get a frame of their own. The additional held frame has a still
    // pointer, so an offset that was added again every frame would show up as a doubled movement.
    Input::PushMouseButton(0, true, Pixel(from));
    Step();
    Input::PushMouseMove(Pixel(from + by));
    Step();
    Step();
    if (release) {
      Input::PushMouseButton(0, false, Pixel(from + by));
      Step();
    }
  }
  Vector3 Root() const { return sv->itemRoot->transform().localPosition(); }

  GameObject* view = nullptr;
  ScrollView* sv = nullptr;
  Journal journal;
};

// Reads the root twice per case: while the button is held and after the snap has settled. With
// items 10 apart, a drag of 3 is 30% of the way and changes the index, while 2 is 20% and falls
// back. On a side without a neighbour 3 units move the root by only 1.5, and the index stays.
TEST_F(ScrollViewTest, ADragFollowsTheFingerTowardANeighbourAndResistsAtHalfRateElsewhere) {
  struct Case {
    const char* name;
    int count, start;
    float dragX;         // world units
    float rootWhileHeld;  // root x relative to its resting place
    int afterRelease;
  };
  const Case cases[] = {
      {"one item, to the right", 1, 0, 3, 1.5f, 0},
      {"one item, to the left", 1, 0, -3, -1.5f, 0},
      {"first item, toward the side without a neighbour", 3, 0, 3, 1.5f, 0},
      {"first item, bringing the next one in past the rate", 3, 0, -3, -3, 1},
      {"first item, 20% of the way only", 3, 0, -2, -2, 0},
      {"last item, bringing the previous one in", 3, 2, 3, 3, 1},
      {"middle item, dragging left brings the next one", 3, 1, -3, -3, 2},
      {"middle item, dragging right brings the previous one", 3, 1, 3, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a fresh scene inside the one test. The journal belongs to the fixture and
    // survives the reset, so it is cleared separately.
    engine::Engine::Reset();
    SetUp();
    journal.clear();
    Make(c.count);
    Start();
    sv->SetScrollIndex(c.start, 0);
    Vector3 rest = Root();
    // The button stays down here so that the root can be measured before the release rule and the
    // snap move it.
    Drag({0, 0}, {c.dragX, 0}, false);
    EXPECT_NEAR(Root().x - rest.x, c.rootWhileHeld, 1e-4f);
    EXPECT_NEAR(Root().y - rest.y, 0, 1e-4f);
    Input::PushMouseButton(0, false, Pixel({c.dragX, 0}));
    Step();
    Step(240);  // the snap glides home
    EXPECT_EQ(sv->GetScrollIndex(), c.afterRelease);
    // Item i lies at x = 10 * i, so showing it puts the root at -10 * i: index 2 rests at -20.
    EXPECT_NEAR(Root().x, -10.0f * static_cast<float>(c.afterRelease), 1e-4f);
  }
}

// A bounceBackSpeed of 0 leaves no glide to wait for, so the end message and the callback must
// both be there after the one frame that handles the release. The message comes first, and the
// callback already reports the new index.
TEST_F(ScrollViewTest, NotificationsComeInOrderAndAnInstantSnapEndsInTheReleaseFrame) {
  Make(3);
  sv->bounceBackSpeed = 0;
  sv->margin = 1;
  Start();
  Input::PushMouseButton(0, true, Pixel({0, 0}));
  Step();
  EXPECT_EQ(journal, (Journal{"OnBegin(View)"}));
  // Half a unit is less than the margin of 1, so the root must stay at exactly 0.
  Input::PushMouseMove(Pixel({-0.5f, 0}));  // inside the dead zone: nothing moves
  Step();
  EXPECT_EQ(Root().x, 0);
  Input::PushMouseMove(Pixel({-3, 0}));
  Step();
  Input::PushMouseButton(0, false, Pixel({-3, 0}));
  Step();  // the release frame already has the end
  EXPECT_EQ(journal, (Journal{"OnBegin(View)", "OnScroll(View)", "OnScroll(View)", "OnEnd(View)", "onScrollEnd(1)"}));
  EXPECT_EQ(Root().x, -10);
}

// The pointer goes 12 units, but the root stops at item 1's place, -10, and the 2 units beyond it
// are dropped. The next 3 units count from where the pointer was, giving -13 and not -15. World x
// = -10 is pixel -160, left of the screen, and the drag must still go on.
TEST_F(ScrollViewTest, ADragPastTheTargetItemMovesOnFromThereWhileStillHeld) {
  Make(3);
  Start();
  Drag({5, 0}, {-12, 0}, false);
  EXPECT_EQ(sv->GetScrollIndex(), 1);
  EXPECT_NEAR(Root().x, -10, 1e-4f);
  Input::PushMouseMove(Pixel({-10, 0}));  // 3 more units toward item 2
  Step();
  EXPECT_NEAR(Root().x, -13, 1e-4f);
  EXPECT_EQ(sv->targetIndex(), 2);
}

// Clearing the three names silences the target only: a drag of 4 out of 10 still reaches item 1
// and runs the callback, and no error may be logged.
TEST_F(ScrollViewTest, EmptyMessageNamesSendNothingButCallbacksStillRun) {
  Make(2);
  sv->messageScrollBegin.clear();
  sv->messageScroll.clear();
  sv->messageScrollEnd.clear();
  sv->bounceBackSpeed = 0;
  engine::LogCapture log;
  Start();
  Drag({0, 0}, {-4, 0});
  EXPECT_EQ(journal, (Journal{"onScrollEnd(1)"}));
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

// The warnings are expected in a fixed order, root parent, root scale, then items, whatever the
// order in which the mistakes were made.
TEST_F(ScrollViewTest, TheThreeLayoutMistakesAreWarnedAndTheViewWorksOn) {
  Make(2);
  GameObject* stray = GameObject::Create("Stray");
  sv->items.emplace_back(stray);
  sv->itemRoot->transform().SetLocalScale(2);
  sv->itemRoot->SetParent(nullptr);
  // The capture has to exist before SetActive, since the warnings are expected from the waking
  // itself, before any frame has run.
  engine::LogCapture log;
  view->SetActive(true);
  EXPECT_EQ(log.Messages(engine::LogType::Warning),
            (std::vector<std::string>{"Item Root's Parent must be ScrollView!!!", "Item Root's LocalScale must be Vector3.one!!!",
                                      "Scroll Items Root's Parent must be ItemRoot!!!"}));
  Step();
  sv->SetScrollIndex(1, 0);
  EXPECT_EQ(sv->GetScrollIndex(), 1);
}

// The drag after SetScrollIndex(9) proves that the clamped value is what is stored: from index 2
// one drag to the right must lead to 1.
TEST_F(ScrollViewTest, IndicesOutsideTheItemsAreClampedSoLaterDragsStayInside) {
  Make(3);
  sv->bounceBackSpeed = 0;
  Start();
  sv->SetScrollIndex(-4, 0);
  EXPECT_EQ(sv->GetScrollIndex(), 0);
  EXPECT_EQ(sv->targetIndex(), 0);
  sv->SetScrollIndex(9, 0);
  EXPECT_EQ(sv->GetScrollIndex(), 2);
  Drag({0, 0}, {4, 0});
  EXPECT_EQ(sv->GetScrollIndex(), 1);

  // Without items nothing happens at all, and items that come later start from a valid index.
  engine::Object::DestroyImmediate(view);
  // Make() replaces the destroyed view and repoints `view` and `sv`; using the old pointers after
  // DestroyImmediate would be invalid.
  Make(0);
  Start();
  sv->SetScrollIndex(5, 0);
  EXPECT_EQ(sv->GetScrollIndex(), 0);
  EXPECT_EQ(journal, Journal{});
  Drag({0, 0}, {4, 0});
  GameObject* late = GameObject::Create("Late", sv->itemRoot.get());
  sv->items.emplace_back(late);
  // The late item is the only one, so the drag finds no neighbour and the index stays 0.
  Drag({0, 0}, {4, 0});
  EXPECT_EQ(sv->GetScrollIndex(), 0);
}

// Everything after the clear happens in the press frame: the root jumps to -20, the old scroll
// sends its end, and only then does the new one begin. Begin and end thus stay paired for a
// listener.
TEST_F(ScrollViewTest, APressCompletesTheRunningSnapAtOnce) {
  Make(3);
  Start();
  sv->SetScrollIndex(2, 1.0f);
  // Five frames leave the glide unfinished, which the next check confirms; a completed snap would
  // make the rest of the test meaningless.
  Step(5);
  EXPECT_GT(Root().x, -20);
  journal.clear();
  Input::PushMouseButton(0, true, Pixel({0, 0}));
  Step();
  EXPECT_NEAR(Root().x, -20, 1e-4f);
  EXPECT_EQ(journal, (Journal{"OnEnd(View)", "onScrollEnd(2)", "OnBegin(View)"}));
}

// The direction depends on how the items are laid out. A notch away from the player raises the
// index in an upward column and lowers it in a downward one; in a row, a notch toward the player
// raises it.
TEST_F(ScrollViewTest, TheWheelOverTheViewStepsItemByItem) {
  struct Case {
    const char* name;
    Vector3 axis;
    Vector2 notches;
    int start, expected;
  };
  const Case cases[] = {
      {"a column: rolled away shows the item above", {0, 1, 0}, {0, 1}, 0, 1},
      {"a column: two notches at once", {0, 1, 0}, {0, 2}, 0, 2},
      {"a column: rolled toward the player at the bottom stays", {0, 1, 0}, {0, -1}, 0, 0},
      {"a column growing downward: rolled away goes back", {0, -1, 0}, {0, 1}, 2, 1},
      {"a row: rolled toward the player shows the item on the right", {1, 0, 0}, {0, -1}, 0, 1},
      {"a row: tilted left shows the item on the left", {1, 0, 0}, {-1, 0}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Engine::Reset();
    SetUp();
    journal.clear();
    Make(3, c.axis);
    sv->bounceBackSpeed = 0;
    Start();
    sv->SetScrollIndex(c.start, 0);
    // Setting the start index may notify as well, so only the wheel's own entries are kept.
    journal.clear();
    Input::PushMouseMove(Pixel({1, 1}));
    Input::PushMouseWheel(c.notches);
    Step();
    EXPECT_EQ(sv->GetScrollIndex(), c.expected);
    Journal expected;
    // Two notches still give a single set of notifications, and a wheel step that cannot change
    // the index gives none, not even a begin.
    if (c.expected != c.start)
      expected = {"OnBegin(View)", "OnScroll(View)", "OnEnd(View)", "onScrollEnd(" + std::to_string(c.expected) + ")"};
    EXPECT_EQ(journal, expected);
  }
  // Off the view the wheel does nothing.
  engine::Engine::Reset();
  SetUp();
  Make(3, {0, 1, 0});
  Start();
  // The collider now reaches 0.5 units from the centre. The pointer at (6, 6) is still on screen,
  // at pixel (608, 768), so only the collider can rule it out.
  view->GetComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
  Input::PushMouseMove(Pixel({6, 6}));
  Input::PushMouseWheel({0, 1});
  Step();
  EXPECT_EQ(sv->GetScrollIndex(), 0);
}

// Index 2 rests at -21, its item's 20 units plus the lift of 1. Index 0 has its item at 0 and
// rests at -2, so the expanded slot adds one more unit there.
TEST_F(ScrollViewTest, SnapPositionsFollowTheAuthoredOffsets) {
  // Root local position for each index, from the item's place, the expanded slot and the lift of 1.
  Make(3, {0, 1, 0});
  sv->haveExpendSlot = true;
  Start();
  EXPECT_EQ(Root(), Vector3(0, -2, 0));
  sv->SetScrollIndex(2, 0);
  EXPECT_EQ(Root(), Vector3(0, -21, 0));
}

// The journal is checked once at the end and covers both halves: neither the paused drag nor the
// one with the collider off may send anything.
TEST_F(ScrollViewTest, NothingHappensWhileTheGameIsPausedOrTheColliderIsOff) {
  Make(2);
  Start();
  engine::Time::SetTimeScale(0);
  Drag({0, 0}, {-4, 0});
  EXPECT_EQ(Root().x, 0);
  EXPECT_FALSE(sv->buttonDown());
  engine::Time::SetTimeScale(1);
  view->GetComponent<engine::BoxCollider>()->SetEnabled(false);
  Drag({0, 0}, {-4, 0});
  EXPECT_EQ(Root().x, 0);
  EXPECT_EQ(journal, Journal{});
}

}  // namespace
