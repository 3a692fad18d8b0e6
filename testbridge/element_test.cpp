/*
 * Runs the Element helpers against the scene that ElementTest builds and compares paths,
 * rectangles, names, flags and reflected members with literal values. ElementHelpers adds a short
 * lookup by type name and clears the type registry after each test. Probe supplies members that
 * are unknown to the registry until the reflection test defines them halfway through, so the same
 * calls are seen failing first and answering later. The last test destroys an object and steps one
 * frame to see its handles expire.
 */
#include "testbridge/element.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/type_registry.h"
#include "engine/ui/event_system.h"
#include "testbridge/element_test_fixture.h"

namespace Tapwire::testing {

// A component of the tests' own with public members nobody registered.
class Probe : public engine::Component {
 public:
  // Public in C++, yet reading it by name must fail until the test registers it through Secret().
  std::string secret = "hidden";
  const std::string& Secret() const { return secret; }
  // Returns void, so a reflected call ends in the NoResult text.
  void Poke() {}
  // Throws so that the catch branch of ReflectMethod0 has something to describe.
  int Broken() const { throw std::runtime_error("gauge jammed"); }
};

namespace {

using engine::Rect;

class ElementHelpers : public ElementTest {
 protected:
  void TearDown() override {
    // The registry is shared by the whole process, so a definition of Probe left behind would
    // reach later tests, where it is expected to be unregistered.
    engine::TypeRegistry::Reset();
    ElementTest::TearDown();
  }
  // A missing component becomes the empty handle, so a mistyped name shows up as a failed
  // expectation on an empty result.
  static Element Component(engine::GameObject* go, std::string_view type) {
    return Element::ComponentNamed(*go, type).value_or(Element());
  }
};

TEST_F(ElementHelpers, XPathsNameTheObjectsAndTheComponentType) {
  struct Case {
    Element element;
    std::string xpath;
  };
  const std::vector<Case> cases = {
      {Component(title, "Text"), "/Canvas/Title:Text"},
      {Element::TransformOf(title), "/Canvas/Title"},
      {Component(title, "RectTransform"), "/Canvas/Title"},  // a transform of either kind stops at the name
      {Component(text, "Text"), "/Canvas/Text:"},            // the type is named like the object
      {Component(okButton, "Button"), "/Canvas/Group/OK Button (1):Button"},
      {Component(okButton, "Sticky"), "/Canvas/Group/OK Button (1):Sticky"},
      {Element::TransformOf(canvas), "/Canvas"},
  };
  for (const Case& c : cases) EXPECT_EQ(Element::ConstructXPath(c.element), c.xpath);
  // Asks ComponentNamed directly, since the Component helper would turn the missing value into an
  // empty Element and hide the difference.
  EXPECT_FALSE(Element::ComponentNamed(*title, "Toggle"));
}

TEST_F(ElementHelpers, ScreenRectanglesHaveTheirOriginTopLeftAndAreDisplayedOnlyWhollyOnScreen) {
  struct Case {
    const char* name;
    engine::GameObject* object;
    Rect rect;
    bool displayed;
  };
  // Positions follow from the 640 x 960 screen: the title's x is (640 - 200.7) / 2 = 219.65, the
  // bottom text's y is 960 - 20 = 940, and the popup sits at (640 - 300) / 2 = 170 and (960 - 200)
  // / 2 = 380. The popup lies wholly inside the screen, so only its inactive state makes it not
  // displayed.
  const std::vector<Case> cases = {
      {"full-screen panel", panel, {0, 0, 640, 960}, true},
      {"one pixel past the right edge", wide, {0, 0, 641, 960}, false},
      {"button at the top left", okButton, {0, 0, 100.9f, 40}, true},
      {"title at the top centre", title, {219.65f, 0, 200.7f, 99.9f}, true},
      {"text at the bottom centre", text, {270, 940, 100, 20}, true},
      {"inactive popup", popup, {170, 380, 300, 200}, false},
      {"sprite at the world origin", sprite, {320, 480, 0, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Rect r = Element::ConstructScreenRect(Element::TransformOf(c.object));
    // Anchor and pivot arithmetic is done in floats, so edges are compared within a thousandth of
    // a pixel, tighter than the hundredth DetermineDisplayed allows.
    EXPECT_NEAR(r.x, c.rect.x, 1e-3);
    EXPECT_NEAR(r.y, c.rect.y, 1e-3);
    EXPECT_NEAR(r.width, c.rect.width, 1e-3);
    EXPECT_NEAR(r.height, c.rect.height, 1e-3);
    EXPECT_EQ(Element::DetermineDisplayed(Element::TransformOf(c.object)), c.displayed);
  }
  sprite->transform().SetPosition({100, 0, 0});  // far right of what the camera sees
  // No frame is stepped after the move: the rectangle is worked out from the current position at
  // each query.
  EXPECT_FALSE(Element::DetermineDisplayed(Element::TransformOf(sprite)));
  EXPECT_EQ(Element::Truncate(200.7f), 200);
  // Cutting toward zero gives 0 where rounding down would give -1.
  EXPECT_EQ(Element::Truncate(-0.5f), 0);
  EXPECT_EQ(Element::Truncate(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST_F(ElementHelpers, NamesEnabledAndSelected) {
  const Element button = Component(okButton, "Button");
  EXPECT_EQ(Element::GetName(button), "Button");
  EXPECT_EQ(Element::GetClassName(button), "engine.UI.Button");
  EXPECT_EQ(Element::GetName(Element::TransformOf(title)), "Transform");
  EXPECT_EQ(Element::GetClassName(Element::TransformOf(title)), "engine.Transform");
  EXPECT_EQ(Element::GetClassName(Component(okButton, "Sticky")), "Tapwire.Sticky");
  EXPECT_TRUE(Element::GetEnabled(button));
  // Switches off the button component alone; the object stays active, which is why its transform
  // still reports enabled below.
  okButton->GetComponent<engine::Button>()->SetEnabled(false);
  EXPECT_FALSE(Element::GetEnabled(button));
  EXPECT_TRUE(Element::GetEnabled(Element::TransformOf(okButton)));  // a transform has no switch
  EXPECT_FALSE(Element::GetSelected(button));
  // The selection is set on the object, so the handles to its button and to its transform must
  // both see it.
  engine::EventSystem::SetSelectedGameObject(okButton);
  EXPECT_TRUE(Element::GetSelected(button));
  EXPECT_TRUE(Element::GetSelected(Element::TransformOf(okButton)));
}

// Only what the type registry lists can be read or called, however public it is in C++.
TEST_F(ElementHelpers, ReflectionReachesOnlyRegisteredMembers) {
  // Added before Probe is defined in the registry, so the first lookups on it can reach only what
  // its base lists.
  auto* probe = title->AddComponent<Probe>();
  const Element button = Component(okButton, "Button");
  struct Case {
    const char* what;
    std::string result;
  };
  // The results are computed while this list is built; each is compared below with the expected
  // entry at the same index.
  const std::vector<Case> cases = {
      {"text", Element::ReflectProperty(Component(title, "Text"), "text")},
      {"interactable", Element::ReflectProperty(button, "interactable")},
      {"enabled", Element::ReflectProperty(button, "enabled")},
      {"IsInteractable", Element::ReflectMethod0(button, "IsInteractable")},
      {"childCount", Element::ReflectProperty(Element::TransformOf(canvas), "childCount")},
      {"Id", Element::ReflectProperty(Component(okButton, "Sticky"), "Id")},
  };
  // Every value arrives as text, booleans included. The 7 counts the canvas's direct children:
  // Title, Group, Panel, Wide, Popup, Check and Text; the OK button and Close are nested deeper
  // and do not count.
  const std::vector<std::string> expected = {"Gleamwhirl", "true", "true", "true", "7",
                                             std::string("Tapwire-") + kOkGuid};
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].result, expected[i]) << cases[i].what;

  // The message names Probe's own class even though the lookup ran on its registered base.
  const std::string secret = Element::ReflectProperty(Element::Of(probe), "secret");
  EXPECT_TRUE(secret.starts_with("Tapwire.MissingMember: Tapwire.testing.Probe has no readable property 'secret'"))
      << secret;
  EXPECT_NE(secret.find('\n'), std::string::npos);  // the trace follows
  EXPECT_TRUE(Element::ReflectMethod0(button, "OnSubmit").starts_with("Tapwire.MissingMember: engine.UI.Button has no "
                                                                      "callable method 'OnSubmit'"));
  EXPECT_EQ(Element::ReflectProperty(Element::Of(probe), "name"), "Title");  // what its registered base lists

  // Once registered, the same members answer, and their failures are described.
  engine::TypeRegistry::Define<Probe>("Tapwire.testing.Probe")
      .Base<engine::Component>()
      .Property("secret", &Probe::Secret)
      .Method("Poke", &Probe::Poke)
      .Method("Broken", &Probe::Broken);
  // The probe is the same component as before; lookups consult the registry at the time of the
  // call, so the new definition takes effect at once.
  EXPECT_EQ(Element::ReflectProperty(Element::Of(probe), "secret"), "hidden");
  EXPECT_TRUE(Element::ReflectMethod0(Element::Of(probe), "Poke")
                  .starts_with("Tapwire.NoResult: The method 'Poke' returns no value\n"));
  // The prefix shows the thrown type in dotted form, although the catch clause names only
  // std::exception.
  EXPECT_TRUE(Element::ReflectMethod0(Element::Of(probe), "Broken").starts_with("std.runtime_error: gauge jammed\n"));
}

TEST_F(ElementHelpers, AHandleToADestroyedElementReadsAsGone) {
  // Both kinds of handle are taken while the object lives, one tied to the component and one to
  // the object, so each branch of alive() is tested.
  const Element label = Component(title, "Text");
  const Element frame = Element::TransformOf(title);
  ASSERT_TRUE(label.alive());
  const int id = label.instanceId();
  // A live id above 0 keeps it distinct from the 0 a gone element reports.
  EXPECT_GT(id, 0);
  engine::Object::Destroy(title);
  EXPECT_TRUE(label.alive());  // until the end of the frame
  // Destruction takes effect when the frame ends, so the checks for a gone element need this step.
  Step();
  EXPECT_FALSE(label.alive());
  EXPECT_FALSE(frame.alive());
  EXPECT_EQ(label.gameObject(), nullptr);
  EXPECT_EQ(label.instanceId(), 0);
  EXPECT_EQ(Element::ConstructXPath(label), "");
  EXPECT_FALSE(Element::DetermineDisplayed(frame));
  EXPECT_TRUE(Element::ReflectProperty(label, "text").starts_with("Tapwire.ObsoleteElement: "));
}

}  // namespace
}  // namespace Tapwire::testing
