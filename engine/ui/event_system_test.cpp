/*
 * Drives the UI through queued touches, text and keys, then checks what the controls report. Each
 * test builds its own canvas on a 640 x 960 screen, where an element at offset (0, 0) is centred
 * on (320, 480). Queued input takes effect when frames are stepped, so a check always follows a
 * Step or Tap; SimulateTap, the direct Send calls and the setters act at once and need no frame.
 * Order and repetition are checked by appending to a string or a vector from listeners.
 */
#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/input/input.h"
#include "engine/test_support.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"

namespace engine {
namespace {

// The buttons' listeners append their name and a space to clicks_, so a single comparison shows
// who was clicked, in which order and how often.
class CanvasInputTest : public testing::EngineTest {
 protected:
  GameObject* MakeCanvas(const std::string& name, int order) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<RectTransform>();
    go->AddComponent<Canvas>()->SetSortingOrder(order);
    return go;
  }
  // An element of the given size (canvas units) centred at `pos` from the parent's centre.
  GameObject* Element(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchoredPosition(pos);
    rt->SetSizeDelta(size);
    // The image is what the pointer can hit; a bare rect transform lists no graphic.
    go->AddComponent<Image>();
    return go;
  }
  Button* MakeButton(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
    GameObject* go = Element(name, parent, pos, size);
    auto* b = go->AddComponent<Button>();
    b->onClick().AddListener([this, name] { clicks_ += name + " "; });
    return b;
  }
  void Tap(Vector2 screen) {
    // Two frames are stepped because the input queue keeps the down and the up of a tap in
    // separate frames.
    Input::PushTap(screen);
    Step(2);
  }
  std::string clicks_;
};

TEST_F(CanvasInputTest, AClickReachesTheTopmostInteractableElementOnly) {
  struct Case {
    const char* name;
    std::function<void(GameObject* popup)> setup;
    Vector2 tap;
    const char* clicks;
  };
  // The popup button covers x 220 to 420 and y 430 to 530. Its label covers y 485 to 515, so a tap
  // at y 480 lands on the button itself and one at y 500 on the label. The point (20, 20) lies
  // outside both and reaches the full-screen button.
  const Case cases[] = {
      {"the popup over the screen gets it", [](GameObject*) {}, {320, 480}, "Popup "},
      {"a label on the button passes it to the button",
       [](GameObject*) {}, {320, 500}, "Popup "},
      {"beside the popup the screen gets it", [](GameObject*) {}, {20, 20}, "Screen "},
      {"a non-interactable popup swallows it", [](GameObject* p) { p->AddComponent<CanvasGroup>()->SetInteractable(false); },
       {320, 480}, ""},
      {"a popup that does not block lets it through",
       [](GameObject* p) { p->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, {320, 480}, "Screen "},
      {"a hidden popup is not there", [](GameObject* p) { p->SetActive(false); }, {320, 480}, "Screen "},
      {"a disabled button is inert but still on top", [](GameObject* p) {
         p->GetComponentInChildren<Button>()->SetInteractable(false);
       }, {320, 480}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Reset();
    clicks_.clear();
    GameObject* screen = MakeCanvas("ScreenCanvas", 0);
    MakeButton("Screen", screen, {0, 0}, {640, 960});
    // The higher sorting order puts this canvas above the other, although their buttons overlap.
    GameObject* popupCanvas = MakeCanvas("PopupCanvas", 10);
    GameObject* popup = GameObject::Create("PopupRoot", popupCanvas);
    // The popup root fills the canvas but has no graphic, so it catches no taps beside its button.
    popup->AddComponent<RectTransform>()->StretchToParent();
    MakeButton("Popup", popup, {0, 0}, {200, 100});
    Element("Label", popup->FindChild("Popup"), {0, 20}, {100, 30})->AddComponent<Text>("OK");
    // Runs once the whole tree exists, since one case looks up the button below the popup.
    c.setup(popup);
    Tap(c.tap);
    EXPECT_EQ(clicks_, c.clicks);
  }
}

TEST_F(CanvasInputTest, PointerEventsArriveInOrderAndAReleaseElsewhereIsNoClick) {
  GameObject* canvas = MakeCanvas("Canvas", 0);
  GameObject* box = Element("Box", canvas, {0, 0}, {100, 100});
  std::string log;
  auto* trigger = box->AddComponent<EventTrigger>();
  // The first entry spells out std::pair so that the list's element type can be deduced; the
  // others may then be plain braces.
  for (auto [type, name] : {std::pair{EventTriggerType::PointerEnter, "enter"}, {EventTriggerType::PointerDown, "down"},
                            {EventTriggerType::PointerUp, "up"}, {EventTriggerType::PointerClick, "click"},
                            {EventTriggerType::PointerExit, "exit"}})
    trigger->AddListener(type, [&log, n = std::string(name)](BaseEventData&) { log += n + " "; });
  Tap({320, 480});
  // The exit at the end comes from the lifted finger, which hovers nothing.
  EXPECT_EQ(log, "enter down up click exit ");

  log.clear();
  Input::PushTouch(0, TouchPhase::Began, {320, 480});
  Step();
  // This point is far outside the box, which spans x 270 to 370 and y 430 to 530.
  Input::PushTouch(0, TouchPhase::Moved, {600, 900});
  Step();
  Input::PushTouch(0, TouchPhase::Ended, {600, 900});
  Step();
  // The exit arrives while the finger is still down. The up still goes to the box that took the
  // press, but no click follows, and there is no second exit because the hover has already ended.
  EXPECT_EQ(log, "enter down exit up ");
}

TEST_F(CanvasInputTest, TheBridgeCanTapAPointOrSendToOneObjectOnly) {
  GameObject* canvas = MakeCanvas("Canvas", 0);
  MakeButton("Outer", canvas, {0, 0}, {400, 400});
  Button* inner = MakeButton("Inner", canvas->FindChild("Outer"), {0, 0}, {100, 100});
  // Both buttons are centred on this point. The child is drawn over its parent, so it gets the
  // tap, and the click does not carry on to the outer button.
  EXPECT_EQ(EventSystem::SimulateTap({320, 480}), inner->gameObject());
  EXPECT_EQ(EventSystem::SimulateTap({10, 10}), nullptr);
  PointerEventData data;
  data.position = data.pressPosition = {1, 2};
  // Sending directly skips the raycast, so the outer button is clicked although the inner one
  // covers its centre.
  EXPECT_TRUE(EventSystem::SendPointerClick(canvas->FindChild("Outer"), data));
  EXPECT_FALSE(EventSystem::SendPointerClick(canvas, data));  // no handler there, and none is looked for above
  EXPECT_EQ(clicks_, "Inner Outer ");
}

TEST_F(CanvasInputTest, AnInputFieldTakesTypedTextWhileSelected) {
  GameObject* canvas = MakeCanvas("Canvas", 0);
  GameObject* fieldGo = Element("Name", canvas, {0, 0}, {300, 60});
  auto* field = fieldGo->AddComponent<InputField>();
  field->SetCharacterLimit(5);
  auto* shown = Element("Shown", fieldGo, {0, 0}, {300, 60})->AddComponent<Text>();
  shown->SetRaycastTarget(false);
  field->SetTextComponent(shown);
  std::string submitted, ended;
  field->onSubmit().AddListener([&](const std::string& s) { submitted = s; });
  field->onEndEdit().AddListener([&](const std::string& s) { ended += s + ";"; });

  // Text typed without focus must be dropped, not kept for later; the final text would show it.
  Input::PushText("ignored");  // not focused yet
  Step();
  Tap({320, 480});
  EXPECT_TRUE(field->isFocused());
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), fieldGo);
  // The limit counts characters, not bytes: the two-byte second letter counts once, so the first
  // five letters remain.
  Input::PushText("J\xC3\xB6rgens");  // cut to five characters
  Step();
  // Backspace leaves four letters, and the left arrow puts the caret before the last of them. The
  // exclamation mark therefore goes in there and brings the text back to the limit of five.
  Input::PushKeyPress(KeyCode::Backspace);
  Step(2);
  Input::PushKeyPress(KeyCode::LeftArrow);
  Step(2);
  Input::PushText("!");
  Step();
  EXPECT_EQ(field->text(), "J\xC3\xB6r!g");
  EXPECT_EQ(shown->text(), field->text());
  Input::PushKeyPress(KeyCode::Return);
  Step(2);
  // Return submits, and it also gives up the focus and the selection.
  EXPECT_EQ(submitted, "J\xC3\xB6r!g");
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);

  // Tapping it again and then elsewhere ends the edit without a submit.
  Tap({320, 480});
  // The point hits no graphic, so the press clears the selection, and losing the selection is what
  // ends the edit.
  Tap({5, 5});
  // One entry from Return and one from the tap elsewhere; the submitted text is unchanged.
  EXPECT_EQ(ended, "J\xC3\xB6r!g;J\xC3\xB6r!g;");
  EXPECT_EQ(submitted, "J\xC3\xB6r!g");
}

// A validator leaves refused characters out of typed text (not out of text set by code), and the
// placeholder shows only while the field is empty.
TEST_F(CanvasInputTest, AnInputFieldRefusesWhatItsValidatorRefusesAndHintsWhileEmpty) {
  GameObject* canvas = MakeCanvas("Canvas", 0);
  GameObject* fieldGo = Element("Name", canvas, {0, 0}, {300, 60});
  auto* field = fieldGo->AddComponent<InputField>();
  // Refuses a single character and accepts the rest, including the two-byte letter typed below.
  field->SetCharacterValidator([](std::string_view c) { return c != "|"; });
  auto* hint = Element("Hint", fieldGo, {0, 0}, {300, 60})->AddComponent<Text>();
  hint->SetRaycastTarget(false);
  field->SetPlaceholder(hint);
  EXPECT_TRUE(hint->gameObject()->activeSelf());

  Tap({320, 480});
  Input::PushText("a|b\xC3\xA9|");
  Step();
  EXPECT_EQ(field->text(), "ab\xC3\xA9");
  EXPECT_FALSE(hint->gameObject()->activeSelf());
  // Text set by code bypasses the validator, so the refused character stays.
  field->SetText("x|y");
  EXPECT_EQ(field->text(), "x|y");
  // The hint comes back at once, without a frame in between.
  field->SetText("");
  EXPECT_TRUE(hint->gameObject()->activeSelf());
}

TEST_F(CanvasInputTest, AScrollViewFollowsTheDragAndStopsAtItsEdges) {
  GameObject* canvas = MakeCanvas("Canvas", 0);
  GameObject* view = Element("View", canvas, {0, 0}, {200, 200});
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->SetHorizontal(false);
  // Without inertia the content stays where the drag left it, so the positions below are exact.
  scroll->SetInertia(false);
  GameObject* content = Element("Content", view, {0, 0}, {200, 600});
  auto* crt = content->GetComponent<RectTransform>();
  crt->SetPivot({0.5f, 1});
  // The content is 600 high in a view of 200, which leaves 400 units to scroll: y runs from 100 at
  // the top (normalized 1) to 500 at the bottom (normalized 0).
  crt->SetAnchoredPosition({0, 100});  // its top at the view's top
  scroll->SetContent(crt);
  Button* item = MakeButton("Item", content, {0, -50}, {200, 100});
  std::vector<float> values;
  scroll->onValueChanged().AddListener([&](Vector2 v) { values.push_back(v.y); });
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);

  // A drag that starts on a button scrolls and does not click it.
  Input::PushTouch(0, TouchPhase::Began, {320, 530});
  Step();
  // A move of 100 pixels, well over the drag threshold, so the drag begins and scrolls within this
  // frame.
  Input::PushTouch(0, TouchPhase::Moved, {320, 630});
  Step();
  Input::PushTouch(0, TouchPhase::Moved, {320, 2000});  // far past the bottom edge
  Step();
  Input::PushTouch(0, TouchPhase::Ended, {320, 2000});
  Step();
  EXPECT_EQ(clicks_, "");
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4);
  // The last move asks for far more than the 400 units available and is held at 100 + 400 = 500.
  EXPECT_NEAR(crt->anchoredPosition().y, 500, 1e-3);
  ASSERT_GE(values.size(), 2u);
  // The first move took y from 100 to 200, a quarter of the range, so the value is 1 - 100 / 400 =
  // 0.75.
  EXPECT_NEAR(values[0], 0.75f, 1e-4);

  scroll->SetVerticalNormalizedPosition(0.5f);
  // Half of the range from the top: 100 + 0.5 x 400 = 300.
  EXPECT_NEAR(crt->anchoredPosition().y, 300, 1e-3);
  EXPECT_NEAR(values.back(), 0.5f, 1e-4);

  // A content moved by other code is reported once, in that frame's late update.
  values.clear();
  crt->SetAnchoredPosition({0, 100});
  // The second frame shows that the change is not reported again.
  Step(2);
  ASSERT_EQ(values.size(), 1u);
  EXPECT_NEAR(values[0], 1, 1e-4);
  (void)item;
}

TEST_F(CanvasInputTest, TogglesInAGroupAreAChoiceOfOneAndShowTheirMarkOnlyWhenOn) {
  GameObject* canvas = MakeCanvas("Canvas", 0);
  auto* group = canvas->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::string changes;
  // The boxes are centred at x 220, 320 and 420, which is where the taps below aim.
  for (int i = 0; i < 3; ++i) {
    GameObject* box = Element("Box" + std::to_string(i), canvas, {-100.0f + 100 * i, 0}, {80, 80});
    auto* t = box->AddComponent<Toggle>();
    t->SetGraphic(Element("Mark", box, {0, 0}, {40, 40})->GetComponent<Image>());
    t->SetGroup(group);
    t->onValueChanged().AddListener([&changes, i](bool on) { changes += std::to_string(i) + (on ? "+ " : "- "); });
    toggles.push_back(t);
  }
  // Writes two characters per toggle: 1 or 0 for its state, then m or an underscore for whether
  // its mark is enabled. The pair 1m is a toggle that is on and shows its mark.
  auto state = [&] {
    std::string out;
    for (Toggle* t : toggles) out += std::string(t->isOn() ? "1" : "0") + (t->graphic()->enabled() ? "m" : "_");
    return out;
  };
  EXPECT_EQ(state(), "0_0_0_");
  Tap({320, 480});  // the middle one
  EXPECT_EQ(state(), "0_1m0_");
  Tap({420, 480});
  EXPECT_EQ(state(), "0_0_1m");
  Tap({420, 480});  // the last one that is on stays on
  EXPECT_EQ(state(), "0_0_1m");
  // Tapping the last toggle a second time adds nothing here, as its value did not change.
  EXPECT_EQ(changes, "1+ 1- 2+ ");  // the others go off before the new one reports
  // Needed before the next line, since the group otherwise keeps one toggle on.
  group->SetAllowSwitchOff(true);
  toggles[2]->SetIsOn(false);
  EXPECT_EQ(state(), "0_0_0_");
  Object::DestroyImmediate(toggles[0]->gameObject());
  // The destroyed toggle must leave the group at once, with no frame stepped: 3 - 1 = 2.
  EXPECT_EQ(group->toggleCount(), 2);
}

}  // namespace
}  // namespace engine
