/*
 * Plays mouse gestures on small scenes and checks which events the items raise and which item a
 * screen point hits. The mouse stands in for touch 0, the touch UIManager follows. Items and
 * message receivers write to one journal, so the order of events and messages is compared as a
 * single list. Down, Move and Up take world units, and each pushes one mouse event and runs one
 * frame.
 */
#include "engine/input/ui_manager.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/ui_item.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/test_support.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Answers the item's messages by name.
class Receiver : public Component {
 public:
  explicit Receiver(Journal* j) {
    RegisterMessage("OnClickOk", [j](const std::any& p) {
      // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a wrong
      // parameter shows up as "?" in the journal.
      UIItem* const* item = std::any_cast<UIItem*>(&p);
      j->push_back(std::string("msg:OnClickOk(") + (item && *item ? (*item)->name() : "?") + ")");
    });
  }
};

// A 640 x 960 screen and a camera 10 units tall: one world unit is 48 pixels, the origin at the centre.
class UIManagerTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetResolution(640, 960);
    camera_ = MakeCamera("cam", 0);
  }
  Camera* MakeCamera(const std::string& name, float depth) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition({0, 0, -10});
    auto* cam = go->AddComponent<Camera>();
    cam->SetOrthographicSize(10);
    cam->SetDepth(depth);
    return cam;
  }
  // An item of 2 x 2 units at (x, y), journalling its events as "<name>:down" and so on.
  UIItem* Item(const std::string& name, float x, float y, float z = 0) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition({x, y, z});
    // The box reaches 1 unit to each side of its centre: for an item at (0, 0), the point (0.5, 0)
    // is on it and (5, 0) is off.
    go->AddComponent<BoxCollider>(Vector3::zero(), Vector3{2, 2, 1});
    auto* item = go->AddComponent<UIItem>();
    // The name is captured by value because the handler outlives this call.
    item->OnDown.AddListener([this, name] { journal.push_back(name + ":down"); });
    item->OnUp.AddListener([this, name] { journal.push_back(name + ":up"); });
    item->OnClick.AddListener([this, name] { journal.push_back(name + ":click"); });
    item->OnRelease.AddListener([this, name] { journal.push_back(name + ":release"); });
    return item;
  }
  // The 480 pixels from the centre to the top edge cover the orthographic size of 10, so a unit is
  // 480 / 10 = 48 pixels; Px(5, 0) is (560, 480).
  static Vector2 Px(float x, float y) { return {320 + x * 48, 480 + y * 48}; }
  void Down(float x, float y) {
    Input::PushMouseButton(0, true, Px(x, y));
    Step();
  }
  void Move(float x, float y) {
    Input::PushMouseMove(Px(x, y));
    Step();
  }
  void Up(float x, float y) {
    Input::PushMouseButton(0, false, Px(x, y));
    Step();
  }

  Camera* camera_ = nullptr;
  Journal journal;
};

TEST_F(UIManagerTest, ATouchDrivesTheItemItBeganOn) {
  struct Row {
    const char* what;
    std::vector<Vector2> path;  // down at the first point, moves, up at the last
    Journal expected;
  };
  const std::vector<Row> rows = {
      {"tap", {{0, 0}, {0, 0}}, {"A:down", "A:up", "A:click", "A:release"}},
      {"slide off and lift", {{0, 0}, {5, 0}, {5, 0}}, {"A:down", "A:up", "A:release"}},
      {"slide off and back", {{0, 0}, {5, 0}, {0.5f, 0}, {0.5f, 0}}, {"A:down", "A:up", "A:down", "A:up", "A:click", "A:release"}},
      {"over another item", {{0, 0}, {5, 5}, {5, 5}}, {"A:down", "A:up", "A:release"}},
      {"begun on nothing", {{-5, 0}, {0, 0}, {0, 0}}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Each row starts from a reset engine, so SetUp has to build the screen and the camera again.
    Engine::Reset();
    SetUp();
    Item("A", 0, 0);
    Item("B", 5, 5);
    journal.clear();
    Down(row.path.front().x, row.path.front().y);
    // Visits only the points between the first and the last; a tap has two points and so makes no
    // move.
    for (size_t i = 1; i + 1 < row.path.size(); ++i) Move(row.path[i].x, row.path[i].y);
    Up(row.path.back().x, row.path.back().y);
    // One more frame would expose an event raised late, after the touch has ended.
    Step();
    EXPECT_EQ(journal, row.expected);
    EXPECT_EQ(UIManager::PressedItem(), nullptr);
  }
}

TEST_F(UIManagerTest, MessagesGoToTheTargetWithTheItem) {
  UIItem* item = Item("Ok", 0, 0);
  GameObject* popup = GameObject::Create("Popup");
  popup->AddComponent<Receiver>(&journal);
  item->sendMessageTarget = popup;
  item->SendMessageOnClickMethodName = "OnClickOk";
  Down(0, 0);
  Up(0, 0);
  // The message follows the click event and comes before the release, since Raise sends it before
  // the next event is raised.
  EXPECT_EQ(journal, (Journal{"Ok:down", "Ok:up", "Ok:click", "msg:OnClickOk(Ok)", "Ok:release"}));

  // Without a target (a drag took it away) the tap raises its events and sends nothing.
  journal.clear();
  item->sendMessageTarget = nullptr;
  // Presses and releases the item directly, with no touch and no frame in between.
  item->SimulateClick();
  EXPECT_EQ(journal, (Journal{"Ok:down", "Ok:up", "Ok:click", "Ok:release"}));
}

TEST_F(UIManagerTest, TheNearestColliderOfTheDeepestCameraTakesTheTouch) {
  // The camera stands at z -10, so the smaller z is nearer: Front's centre is 9 units away and
  // Back's 11.
  Item("Back", 0, 0, 1);
  Item("Front", 0, 0, -1);
  EXPECT_EQ(UIManager::HitTest(Px(0, 0))->name(), "Front");

  // A collider without an item (a curtain) in front swallows the touch.
  GameObject* curtain = GameObject::Create("curtain");
  curtain->transform().SetPosition({0, 0, -2});
  curtain->AddComponent<BoxCollider>(Vector3::zero(), Vector3{40, 40, 1});
  EXPECT_EQ(UIManager::HitTest(Px(0, 0)), nullptr);

  // A popup's camera above sees its own item first, even behind the screen's curtain in depth order.
  Camera* popupCam = MakeCamera("popupCam", 5);
  // Seen from x 100, the centre pixel falls on PopupButton, far outside the curtain, which spans x
  // -20 to 20. Depth 5 puts this camera ahead of the main one at 0.
  popupCam->gameObject()->transform().SetPosition({100, 0, -10});
  Item("PopupButton", 100, 0, 5);
  EXPECT_EQ(UIManager::HitTest(Px(0, 0))->name(), "PopupButton");
  // With this camera off, the main camera decides again and its ray meets the curtain first.
  popupCam->SetEnabled(false);
  EXPECT_EQ(UIManager::HitTest(Px(0, 0)), nullptr);
  curtain->SetActive(false);
  EXPECT_EQ(UIManager::HitTest(Px(0, 0))->name(), "Front");
}

TEST_F(UIManagerTest, AnItemSwitchedOffOrDestroyedMidPressHearsNothingMore) {
  UIItem* a = Item("A", 0, 0);
  Down(0, 0);
  // OnDisable clears the flags and makes the manager forget the item, so the lift below has
  // nothing to release.
  a->SetEnabled(false);
  Up(0, 0);
  EXPECT_EQ(journal, (Journal{"A:down"}));
  EXPECT_FALSE(a->IsPressed());

  a->SetEnabled(true);
  journal.clear();
  Down(0, 0);
  // The destructor makes the manager forget the item. The finger is still down, but without a new
  // Began the later frames press nothing.
  Object::DestroyImmediate(a->gameObject());
  Move(0.5f, 0);
  Up(0.5f, 0);
  EXPECT_EQ(journal, (Journal{"A:down"}));
  EXPECT_EQ(UIManager::PressedItem(), nullptr);
}

}  // namespace
}  // namespace engine
