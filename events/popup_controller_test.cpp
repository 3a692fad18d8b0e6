/*
 * Tests the popup stack twice over: on a bare controller with three popups that write their hooks
 * to a shared journal, and on the leaderboard canvas built by its fixture. The stack tests drive
 * the controller through Show, Close and the back key, step frames so that animations and Update
 * run, then compare sorting orders, active objects and the journal. The canvas tests cover the
 * scaler's match and the curtain over the game's buttons.
 */
#include "events/popup_controller.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/input/ui_item.h"
#include "engine/input/ui_manager.h"
#include "engine/log.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/resources.h"
#include "engine/test_support.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "events/testing/leaderboard_fixture.h"
#include "scene/scene.h"

namespace {

using engine::GameObject;

// One journal for all popups, so the order of hooks between two popups can be checked as well as
// the order within one.
std::vector<std::string> journal;

// A popup that notes every hook it hears.
class NotingPopup : public Popup {
 public:
  explicit NotingPopup(std::string name) : name_(std::move(name)) {}
  void AfterInstantiate() override { Note("AfterInstantiate"); }
  void BeforeShow() override { Note("BeforeShow"); }
  void AfterShown() override { Note("AfterShown"); }
  void BeforeDismiss() override { Note("BeforeDismiss"); }
  void AfterDismissed() override { Note("AfterDismissed"); }
  void BeforePause() override { Note("BeforePause"); }
  void AfterPaused() override { Note("AfterPaused"); }
  void BeforeResume() override { Note("BeforeResume"); }
  void AfterResumed() override { Note("AfterResumed"); }
  const std::string& name() const { return name_; }

 private:
  void Note(const char* hook) { journal.push_back(name_ + "." + hook); }
  std::string name_;
};
// The three popups differ only in class and letter. They must be separate classes because the
// controller keeps one instance per class.
struct PopupA : NotingPopup {
  PopupA() : NotingPopup("A") {}
};
struct PopupB : NotingPopup {
  PopupB() : NotingPopup("B") {}
};
struct PopupC : NotingPopup {
  PopupC() : NotingPopup("C") {}
};
// Has no template, so every lookup by its class finds nothing.
struct NeverRegistered : NotingPopup {
  NeverRegistered() : NotingPopup("N") {}
};

// Registers a builder for a popup with everything the controller and the base class touch: a
// canvas for the sorting order, a canvas group for alpha and taps, and a container to scale.
template <class T>
void RegisterPopup(const std::string& name) {
  engine::Resources::RegisterTemplate(name, [](GameObject& root) {
    root.AddComponent<engine::RectTransform>()->StretchToParent();
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::CanvasGroup>();
    auto* popup = root.AddComponent<T>();
    GameObject* box = GameObject::Create("container", &root);
    box->AddComponent<engine::RectTransform>()->SetSizeDelta({300, 300});
    // Without a container ShowAnim would skip the animation and finish at once.
    popup->container = box;
  });
}

class PopupStackTest : public engine::testing::EngineTest {
 protected:
  // Not zero, so the expected orders show that counting starts from the parent: the lowest popup
  // gets 11.
  static constexpr int kParentOrder = 10;

  void SetUp() override {
    EngineTest::SetUp();
    journal.clear();
    RegisterPopup<PopupA>("A");
    RegisterPopup<PopupB>("B");
    RegisterPopup<PopupC>("C");
    // A second template of a class already registered, there to be turned away by Initialize.
    RegisterPopup<PopupA>("A again");
    GameObject* root = GameObject::Create("Stack");
    root->AddComponent<engine::RectTransform>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(kParentOrder);
    controller = root->AddComponent<PopupController>();
    controller->canvas = canvas;
    // The canvas and the templates must be set before the first frame, because Start makes the
    // instances from them and does so only once.
    controller->popupTemplates = {"A", "B", "C", "A again"};
    Step();
    a = controller->Get<PopupA>();
    b = controller->Get<PopupB>();
    c = controller->Get<PopupC>();
    // Making the instances has already noted AfterInstantiate, also for the rejected second A.
    // Clearing here lets each expected list begin with the first Show.
    journal.clear();
  }

  // Each popup of the stack, bottom first: "name:order", then " paused" when it is invisible and inert.
  std::string Stack() const {
    std::string out;
    for (const auto& p : controller->popups) {
      auto* n = dynamic_cast<NotingPopup*>(p.get());
      out += (out.empty() ? "" : " ") + n->name() + ":" + std::to_string(p->canvas->sortingOrder());
      // Alpha alone would not do: a popup that has just begun to fade in can also be near 0, so
      // both signs of HideAnim are asked for.
      if (p->canvasGroup->alpha() == 0 && !p->canvasGroup->interactable()) out += " paused";
    }
    return out;
  }
  // The letters come in the fixed order A, B, C and not in stack order, so a stack of B, C, A
  // still reads "ABC". A paused popup counts, since pausing leaves its object active.
  std::string Active() const {
    std::string out;
    for (NotingPopup* p : {static_cast<NotingPopup*>(a), static_cast<NotingPopup*>(b), static_cast<NotingPopup*>(c)})
      if (p->gameObject()->activeSelf()) out += p->name();
    return out;
  }

  PopupController* controller = nullptr;
  PopupA* a = nullptr;
  PopupB* b = nullptr;
  PopupC* c = nullptr;
};

// What showing one popup over another does to the one beneath, and to the stack's sorting orders. A
// script is a list of steps: a popup's letter and the ShowAction it is shown with (0, 1, 2), or "x"
// to close it; "X" closes them all.
TEST_F(PopupStackTest, ShowingOverAnotherDoesWhatTheShowActionSays) {
  struct Case {
    const char* name;
    std::vector<std::string> script;
    const char* stack;
    const char* active;
    std::vector<std::string> hooks;
  };
  // In the resume and DismissAll cases A notes BeforeResume and AfterResumed as soon as B is gone.
  // DismissAll resumes A this way just before closing it in turn.
  const Case cases[] = {
      {"DoNothing leaves it visible beneath", {"A0", "B0"}, "A:11 B:12", "AB",
       {"A.BeforeShow", "A.AfterShown", "B.BeforeShow", "B.AfterShown"}},
      {"PauseCurrent hides it while it is beneath", {"A0", "B2"}, "A:11 paused B:12", "AB",
       {"A.BeforeShow", "A.AfterShown", "A.BeforePause", "A.AfterPaused", "B.BeforeShow", "B.AfterShown"}},
      {"DismissCurrent takes it off", {"A0", "B1"}, "B:11", "B",
       {"A.BeforeShow", "A.AfterShown", "A.BeforeDismiss", "A.AfterDismissed", "B.BeforeShow", "B.AfterShown"}},
      {"the popup on top again does nothing", {"A0", "A1"}, "A:11", "A", {"A.BeforeShow", "A.AfterShown"}},
      {"a lower popup moves to the top", {"A0", "B0", "C0", "A0"}, "B:11 C:12 A:13", "ABC",
       {"A.BeforeShow", "A.AfterShown", "B.BeforeShow", "B.AfterShown", "C.BeforeShow", "C.AfterShown", "A.BeforeShow",
        "A.AfterShown"}},
      {"dismissing the top resumes the one beneath at once", {"A0", "B2", "Bx"}, "A:11", "A",
       {"A.BeforeShow", "A.AfterShown", "A.BeforePause", "A.AfterPaused", "B.BeforeShow", "B.AfterShown", "B.BeforeDismiss",
        "B.AfterDismissed", "A.BeforeResume", "A.AfterResumed"}},
      {"DismissAll closes from the top down", {"A0", "B0", "X"}, "", "",
       {"A.BeforeShow", "A.AfterShown", "B.BeforeShow", "B.AfterShown", "B.BeforeDismiss", "B.AfterDismissed",
        "A.BeforeResume", "A.AfterResumed", "A.BeforeDismiss", "A.AfterDismissed"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Builds a new stack with an empty journal for each case, so nothing shown in one case carries
    // over into the next. The test framework has already run SetUp once before the body.
    SetUp();
    for (const std::string& step : k.script) {
      if (step == "X") {
        controller->DismissAll();
        continue;
      }
      // The first character picks the popup, and anything other than A or B means C. The second is
      // the action's digit or "x", so "B2" shows B with action 2, PauseCurrent.
      Popup* who = step[0] == 'A' ? static_cast<Popup*>(a) : step[0] == 'B' ? static_cast<Popup*>(b) : c;
      if (step[1] == 'x') {
        who->Close();
        continue;
      }
      controller->Show({}, who, static_cast<ShowAction>(step[1] - '0'));
      Step(20);  // past the show animation
    }
    EXPECT_EQ(Stack(), k.stack);
    EXPECT_EQ(Active(), k.active);
    EXPECT_EQ(journal, k.hooks);
    // Only the first three cases have this form. In "A0", "A1" the second show returns early and
    // records no action, so it must stay out.
    if (k.script.size() == 2 && k.script[1][0] == 'B') {  // what was done to the one beneath is kept on it
      EXPECT_EQ(a->showAction, static_cast<ShowAction>(k.script[1][1] - '0'));
    }
  }
}

TEST_F(PopupStackTest, EachClassHasOneInstanceAndAnUnknownOneIsOnlyLogged) {
  // Four templates were given, but two of them hold PopupA.
  EXPECT_EQ(controller->popupDict.size(), 3u);  // the second template of PopupA is left out
  std::vector<std::string> logged;
  const int hook = engine::Log::AddHook([&](const std::string& m, const std::string&, engine::LogType) { logged.push_back(m); });
  controller->Show<NeverRegistered>({}, ShowAction::DoNothing);
  controller->Dismiss<NeverRegistered>();
  // The hook writes to a local vector through a reference, so it has to go before the test ends.
  engine::Log::RemoveHook(hook);
  EXPECT_EQ(logged, (std::vector<std::string>{"Cannot find that popup!", "Cannot find that popup!"}));
  EXPECT_TRUE(controller->popups.empty());

  // A popup must already be on top: the action is looked at only when there is one beneath, so on
  // an empty stack the value 7 would not throw.
  controller->Show({}, a, ShowAction::DoNothing);
  EXPECT_THROW(controller->Show({}, b, static_cast<ShowAction>(7)), std::out_of_range);
}

// Shown, a popup fades in while its container grows from 0 (or shrinks from 2) to 1 in 0.2 s with the
// game's time stopped, taking no taps until it stands; the data it was given is kept.
TEST_F(PopupStackTest, TheShowAnimationRunsOnUnscaledTimeAndEndsInteractive) {
  // With the game's time stopped, the animation moves only because its tweens ignore the time
  // scale.
  engine::Time::SetTimeScale(0);
  // Both passes use the same instance. The Close at the end of the first returns scale and alpha
  // to 0, from which the next Show starts.
  for (bool scaleDown : {false, true}) {
    SCOPED_TRACE(scaleDown ? "scaled down from 2" : "faded in");
    a->isAnimScaleDown = scaleDown;
    controller->Show(std::string("payload"), a, ShowAction::DoNothing);
    Step(2);
    const float scale = a->container->transform().localScale().x, alpha = a->canvasGroup->alpha();
    EXPECT_FALSE(a->canvasGroup->interactable());
    if (scaleDown) {
      // Two frames in, the container must still be well on its way down from 2, and alpha is
      // already 1 because this mode does not fade.
      EXPECT_GT(scale, 1.2f);
      EXPECT_EQ(alpha, 1.0f);
    } else {
      EXPECT_GT(scale, 0.0f);
      EXPECT_LT(scale, 1.0f);
      EXPECT_GT(alpha, 0.0f);
      EXPECT_LT(alpha, 1.0f);
    }
    // Fourteen frames in all, by which the 0.2 s must be over.
    Step(12);
    // An exact comparison is right here: the last step of the animation writes 1 itself.
    EXPECT_EQ(a->container->transform().localScale().x, 1.0f);
    EXPECT_EQ(a->canvasGroup->alpha(), 1.0f);
    EXPECT_TRUE(a->canvasGroup->interactable());
    EXPECT_EQ(std::any_cast<std::string>(a->data), "payload");
    a->Close();
    EXPECT_EQ(a->container->transform().localScale().x, 0.0f);
  }
}

// While a popup is open the back key closes it and does not reach the game's screens; the game gets it
// back once the stack is empty.
TEST_F(PopupStackTest, TheBackKeyClosesTheTopPopupWhileOneIsOpen) {
  // Switched on first, because the controller gives back only what it found: had the flag been
  // off, it would stay off at the end.
  Scene::SetEnableAndroidEscapeEvent(true);
  controller->Show({}, a, ShowAction::DoNothing);
  // The second show matters: the flag is already off by then, and the controller must still
  // remember that it was on.
  controller->Show({}, b, ShowAction::DoNothing);
  EXPECT_FALSE(Scene::EnableAndroidEscapeEvent());
  Step(20);
  engine::Input::PushKeyPress(engine::KeyCode::Escape);
  Step(2);
  // One press takes off only B. A is still open, so the game's flag must stay off until the second
  // press.
  EXPECT_EQ(Stack(), "A:11");
  EXPECT_FALSE(Scene::EnableAndroidEscapeEvent());
  engine::Input::PushKeyPress(engine::KeyCode::Escape);
  Step(2);
  EXPECT_EQ(Stack(), "");
  EXPECT_TRUE(Scene::EnableAndroidEscapeEvent());
}

class LeaderboardCanvasTest : public events_testing::LeaderboardFixture {};

// The canvas matches the reference height on screens wider than 0.6 of their height and the width
// otherwise (exactly 0.6 included), and follows the window when it turns.
TEST_F(LeaderboardCanvasTest, TheScalerMatchesTheHeightAboveAnAspectOfPointSix) {
  // The aspects are 0.6, 0.61, about 0.67, 0.5 and 1.5. The match goes up, down and up again, so
  // following a change is tested in both directions.
  const std::pair<std::pair<int, int>, float> screens[] = {
      {{600, 1000}, 0}, {{610, 1000}, 1}, {{640, 960}, 1}, {{480, 960}, 0}, {{960, 640}, 1}};
  engine::Screen::SetResolution(600, 1000);
  Build();
  for (auto [size, match] : screens) {
    engine::Screen::SetResolution(size.first, size.second);
    // One frame is enough, since the controller compares the aspect in each Update.
    Step();
    EXPECT_EQ(popups->canvasScaler->matchWidthOrHeight(), match) << size.first << "x" << size.second;
  }
  EXPECT_EQ(PopupController::MatchFor(0.6f), 0);
  EXPECT_EQ(PopupController::MatchFor(0.61f), 1);
}

// While a leaderboard popup is open its curtain keeps the game's own buttons beneath from being touched.
TEST_F(LeaderboardCanvasTest, TheCurtainKeepsTouchesOffTheGameBeneath) {
  Build();
  GameObject* camGo = GameObject::Create("GameCamera");
  camGo->transform().SetPosition({0, 0, -10});
  camGo->AddComponent<engine::Camera>();
  GameObject* buttonGo = GameObject::Create("GameButton");
  buttonGo->AddComponent<engine::BoxCollider>(engine::Vector3::zero(), engine::Vector3{4, 4, 1});
  auto* item = buttonGo->AddComponent<engine::UIItem>();
  Step();
  const engine::Vector2 middle{320, 480};
  // Proves that the button can be hit before anything is open, so the null below must come from
  // the open popup.
  EXPECT_EQ(engine::UIManager::HitTest(middle), item);
  controller->Show();
  Settle();
  EXPECT_TRUE(Shown(controller->curtain));
  EXPECT_EQ(engine::UIManager::HitTest(middle), nullptr);
  login->Close();
  EXPECT_FALSE(Shown(controller->curtain));
  // The same point reaches the button again, so the curtain leaves nothing behind that blocks it.
  EXPECT_EQ(engine::UIManager::HitTest(middle), item);
}

}  // namespace
