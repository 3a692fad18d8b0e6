// The element commands over HTTP: clicks, texts, places and sizes, attributes and reflection.
#include <string>
#include <vector>

#include "testbridge/command_test_fixture.h"

namespace Tapwire::testing {
namespace {

using scene_testing::Only;

// Answer gives the status and the value as one text, so "0: " is success with an empty value and
// "13: " starts a failure's message.
TEST_F(CommandTest, AClickReachesTheCanvasButtonAndTheToolkitItemOnItsObject) {
  // The driver's (100, 200) from the top left is (100, 760) for the engine.
  EXPECT_EQ(Answer("ClickElement", "{" + Id(IdOf("OK")) + R"(, "x": 100, "y": 200})"), "0: ");
  // The order counts: the pointer click, with the button's onClick, comes before the toolkit
  // item's own click.
  EXPECT_EQ(Only(journal, {"OK:"}),
            (scene_testing::Journal{"OK:onClick", "OK:click (100,760) pressed (100,760)", "OK:item click"}));

  // The bridge's own object takes a click too; nothing else does.
  journal.clear();
  // Added only now, so that the bridge's object can record the click in the same journal as the
  // others.
  bridge->AddComponent<PointerRecorder>(&journal);
  EXPECT_EQ(Answer("ComplexTapElement", R"({"x": 5, "y": 10})"), "0: ");
  // The journal is filtered for clicks from any object, so a single entry shows that nothing else
  // was hit. The y of 10 arrives as 960 - 10 = 950.
  EXPECT_EQ(Only(journal, {":click", ":onClick"}), (scene_testing::Journal{"AppiumServer:click (5,950) pressed (5,950)"}));

  EXPECT_EQ(Answer("ClickElement", R"({"elementId": "987654", "x": 1, "y": 1})"),
            "13: Could not find an element with the id <987654>");
}

// "Both" carries a label and an input field, and its rows show that only the label is read or
// written while the field keeps its text.
TEST_F(CommandTest, TextsAreTheLabelsElseTheInputFieldsAndAppendUnlessReplaced) {
  const std::string title = Id(IdOf("Title")), fieldId = Id(IdOf("Field")), bothId = Id(IdOf("Both"));
  struct Case {
    std::string command, params, answer, title, field, bothLabel, bothField;
  };
  // The rows run in order on the same objects, so each expects what the rows before it left
  // behind: "abc" becomes "abcdef", then "xy", then "". Moving or inserting a row changes what the
  // later ones must expect. "replace" is given as "True", "false" and a plain true, to cover both
  // texts and booleans.
  const std::vector<Case> cases = {
      {"GetElementText", "{" + title + "}", "0: Gleamwhirl", "Gleamwhirl", "abc", "label", "field"},
      {"GetElementText", "{" + fieldId + "}", "0: abc", "Gleamwhirl", "abc", "label", "field"},
      {"GetElementText", "{" + bothId + "}", "0: label", "Gleamwhirl", "abc", "label", "field"},
      {"SetElementText", "{" + fieldId + R"(, "text": "def"})", "0: ", "Gleamwhirl", "abcdef", "label", "field"},
      {"SetElementText", "{" + fieldId + R"(, "text": "xy", "replace": "True", "unicodeKeyboard": true})", "0: ",
       "Gleamwhirl", "xy", "label", "field"},
      {"SetElementText", "{" + bothId + R"(, "text": "!", "replace": "false"})", "0: ", "Gleamwhirl", "xy", "label!",
       "field"},
      {"SetElementText", "{" + bothId + R"(, "text": "new", "replace": true})", "0: ", "Gleamwhirl", "xy", "new", "field"},
      {"ClearElementText", "{" + title + "}", "0: ", "", "xy", "new", "field"},
      {"ClearElementText", "{" + fieldId + "}", "0: ", "", "", "new", "field"},
  };
  auto text = [](engine::GameObject* go) { return go->GetComponent<engine::Text>()->text(); };
  auto input = [](engine::GameObject* go) { return go->GetComponent<engine::InputField>()->text(); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command + " " + c.params);
    // The command runs first, then all four texts are compared, so a write to the wrong object
    // fails the row too.
    EXPECT_EQ(Answer(c.command, c.params), c.answer);
    EXPECT_EQ(text(canvas->FindChild("Title")), c.title);
    EXPECT_EQ(input(field), c.field);
    EXPECT_EQ(text(both), c.bothLabel);
    EXPECT_EQ(input(both), c.bothField);
  }
  // An element with neither fails and changes nothing.
  for (const char* command : {"GetElementText", "SetElementText", "ClearElementText"})
    EXPECT_EQ(Answer(command, "{" + Id(IdOf("OK")) + R"(, "text": "x"})"),
              "13: The element </Canvas/OK> has neither a text label nor an input field")
        << command;
}

// Sizes and places come back as objects whose numbers are texts without a fraction; "depth" and
// "z" are "0" for these canvas elements.
TEST_F(CommandTest, PlacesAndSizesAreWholePixelsCutTowardZero) {
  const std::string title = Id(IdOf("Title"));
  EXPECT_EQ(Answer("GetElementSize", "{" + title + "}"), R"(0: {"width":"200","height":"99","depth":"0"})");
  EXPECT_EQ(Answer("GetElementLocation", "{" + title + "}"), R"(0: {"x":"0","y":"0","z":"0"})");
  EXPECT_EQ(Answer("GetElementLocation", "{" + Id(IdOf("OK")) + "}"), R"(0: {"x":"260","y":"450","z":"0"})");
  EXPECT_EQ(Answer("GetElementSize", "{" + Id(IdOf("OK")) + "}"), R"(0: {"width":"120","height":"60","depth":"0"})");
}

TEST_F(CommandTest, AttributesAndReflectionAnswerAsTextAndRefuseWhatTheyDoNotKnow) {
  // The closing brace is left off on purpose: each row adds its own members and closes the object,
  // or closes it straight away to test missing ones.
  const std::string button = "{" + Id(IdOf("OK:Button"));
  // Switches off the component, not its object, which is why "enabled" and IsInteractable answer
  // false below while "displayed" stays true.
  ok->GetComponent<engine::Button>()->SetEnabled(false);
  struct Case {
    std::string command, params, answer;
  };
  // A missing attribute or type is refused just like an unknown one. The "CLASSNAME" row shows
  // that letter case does not matter.
  const std::vector<Case> cases = {
      {"GetElementAttribute", button + R"(, "attribute": "name"})", "0: Button"},
      {"GetElementAttribute", button + R"(, "attribute": "className"})", "0: engine.UI.Button"},
      {"GetElementAttribute", button + R"(, "attribute": "CLASSNAME"})", "0: engine.UI.Button"},
      {"GetElementAttribute", button + R"(, "attribute": "displayed"})", "0: true"},
      {"GetElementAttribute", button + R"(, "attribute": "enabled"})", "0: false"},
      {"GetElementAttribute", button + R"(, "attribute": "selected"})", "0: false"},
      {"GetElementAttribute", button + R"(, "attribute": "color"})", "13: Unsupported element request"},
      {"GetElementAttribute", button + "}", "13: Unsupported element request"},
      {"ElementReflection", button + R"(, "type": "property", "name": "enabled"})", "0: false"},
      {"ElementReflection", button + R"(, "type": "method0", "name": "IsInteractable"})", "0: false"},
      {"ElementReflection", button + R"(, "type": "field", "name": "enabled"})", "13: Unsupported element request"},
      {"ElementReflection", button + "}", "13: Unsupported element request"},
  };
  for (const Case& c : cases) EXPECT_EQ(Answer(c.command, c.params), c.answer) << c.command << " " << c.params;
  // A member the type registry does not list is out of reach: the answer says so instead of a value.
  EXPECT_TRUE(Answer("ElementReflection", button + R"(, "type": "method0", "name": "OnDisable"})")
                  .starts_with("0: Tapwire.MissingMember: engine.UI.Button has no callable method 'OnDisable'"));
}

}  // namespace
}  // namespace Tapwire::testing
