/*
 * Checks FindElement by two routes: tables of searches run through the fixture's Run, and requests
 * posted to the bridge whose reply bodies are compared character by character. FindOne and FindAll
 * flatten a reply to one string, with failures as "13: " and the message, so ids and errors fit
 * the same expected column. The table cases lean on the objects the element fixture builds and on
 * the tags and sticky id that SetUp adds before each test.
 */
#include "testbridge/requests/find_element.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "platform/debugger.h"
#include "testbridge/bridge_test_fixture.h"
#include "testbridge/element_test_fixture.h"

namespace Tapwire::testing {
namespace {

using JsonKit::Json::JsonValue;

class FindElementTest : public ElementTest {
 protected:
  void SetUp() override {
    ElementTest::SetUp();
    // Two objects share the tag, so a single search has to settle on title while a multiple one
    // lists title and then check.
    title->SetTag("Item");
    check->SetTag("Item");
    // The id expected for the object that carries a Sticky; the cases append the component, as in
    // ":Button" or ":Transform", where other objects answer with a bare instance id.
    sticky = std::string("Tapwire-") + kOkGuid;
  }

  // The flag travels as the text "true" or "false", not as a JSON boolean.
  static std::string Params(const std::string& strategy, const std::string& selector, bool multiple) {
    return JsonKit::Json::JsonWriter::Serialize(JsonValue(JsonValue::Object{
        {"strategy", strategy}, {"selector", selector}, {"multiple", multiple ? "true" : "false"}, {"context", ""}}));
  }
  // The id found, or "13: " and the failure.
  static std::string FindOne(const std::string& strategy, const std::string& selector) {
    const JobResponse reply = Run("FindElement", Params(strategy, selector, false));
    if (reply.Status() != 0) return "13: " + Text(reply);
    return reply.Content().Find("ELEMENT")->AsString();
  }
  // The ids found, joined by " ", or "13: " and the failure.
  static std::string FindAll(const std::string& strategy, const std::string& selector) {
    // A search that matches nothing comes back as "", which stays distinct from a failure because
    // that begins with "13: ".
    const JobResponse reply = Run("FindElement", Params(strategy, selector, true));
    if (reply.Status() != 0) return "13: " + Text(reply);
    std::string ids;
    for (const JsonValue& entry : reply.Content().AsArray()) ids += (ids.empty() ? "" : " ") + entry.Find("ELEMENT")->AsString();
    return ids;
  }
  // The object's own instance id, expected wherever the selector picks no component.
  static std::string Id(engine::GameObject* go) { return std::to_string(go->GetInstanceID()); }
  template <class T>
  static std::string Id(engine::GameObject* go) {
    // The object must have a T, since the component is dereferenced unchecked.
    return std::to_string(go->GetComponent<T>()->GetInstanceID());
  }

  std::string sticky;
};

// In the selectors the part after the colon picks a component of the object found. Without one the
// search falls back to Transform, which is why an empty name fails with <Transform> on <>.
TEST_F(FindElementTest, OneElementByEachStrategy) {
  engine::GameObject* close = popup->FindChild("Close");
  struct Case {
    std::string strategy, selector, found;
  };
  // A leading slash ties an xpath to a root: /Canvas/Title matches but /Title does not, while a
  // bare Title matches at any depth. The inactive Close is found by name yet not by xpath.
  const std::vector<Case> cases = {
      {"name", "Title", Id(title)},  // without a component part: the transform
      {"name", "Title:Text", Id<engine::Text>(title)},
      {"name", "OK Button (1):Button", sticky + ":Button"},
      {"name", "Close", Id(close)},  // inactive objects count
      {"name", "Title:Text[3]", Id<engine::Text>(title)},
      {"name", "Nope", "13: Could not find an object named <Nope>"},
      {"name", "Title:Toggle", "13: Could not find <Toggle> on <Title>"},
      {"name", "", "13: Could not find <Transform> on <>"},
      {"tag name", "Item", Id(title)},
      {"tag name", "Item:Text", Id<engine::Text>(title)},
      {"tag name", "Nope", "13: Could not find an object tagged <Nope>"},
      {"class name", "engine.UI.Toggle", Id(check)},
      {"class name", "engine.UI.Selectable", sticky + ":Transform"},  // a base finds its subclasses
      {"class name", "Tapwire.Sticky", sticky + ":Transform"},
      {"class name", "engine.UI.Button:Button", "13: Find strategy type class name cannot have component part: "
                                                "engine.UI.Button:Button"},
      {"class name", "Button", "13: Could not find the component type <Button>"},
      {"class name", "engine.GameObject", "13: Could not find the component type <engine.GameObject>"},
      {"class name", "engine.AudioSource", "13: Could not find an object with a component of type <engine.AudioSource>"},
      {"id", Id(title) + ":Text", Id<engine::Text>(title)},
      {"id", sticky + ":Button", sticky + ":Button"},
      {"id", sticky, sticky + ":Transform"},
      {"id", "Title", "13: The element id <Title> is neither a Sticky's id nor an instance id"},
      {"xpath", "/Canvas/Group/OK Button (1):Button", sticky + ":Button"},
      {"xpath", "/Canvas/Title", Id(title)},
      {"xpath", "Title", Id(title)},  // a bare name anywhere
      {"xpath", "Canvas/Title:Text", Id<engine::Text>(title)},
      {"xpath", "/Title", "13: Could not find <Transform> on </Title>"},  // not a root
      {"xpath", "/Canvas/Popup/Close", "13: Could not find <Transform> on </Canvas/Popup/Close>"},  // inactive
      {"css selector", "Title", "13: Find strategy type unsupported: css selector"},
      {"", "Title", "13: Find strategy type unsupported: "},
  };
  // A mismatch does not stop the loop, so the strategy and selector are printed to tell which row
  // failed.
  for (const Case& c : cases) EXPECT_EQ(FindOne(c.strategy, c.selector), c.found) << c.strategy << " " << c.selector;
}

TEST_F(FindElementTest, ManyElementsByNameTagOrClass) {
  // A second object of the same name, created after title and expected after it in the reply.
  engine::GameObject* second = engine::GameObject::Create("Title", world);
  struct Case {
    std::string strategy, selector, found;
  };
  // No match is an empty success here, as with the tag Nope, but an unregistered type still fails.
  // Component parts, ids and xpaths are refused outright, each with its own message.
  const std::vector<Case> cases = {
      {"name", "Title", Id(title) + " " + Id(second)},
      {"tag name", "Item", Id(title) + " " + Id(check)},
      {"tag name", "Nope", ""},
      // One entry per object, however many of its components match; inactive objects count.
      {"class name", "engine.UI.Graphic",
       Id(title) + " " + sticky + ":Transform " + Id(panel) + " " + Id(wide) + " " + Id(popup) + " " + Id(text)},
      {"class name", "engine.UI.Toggle", Id(check)},
      {"class name", "engine.Nope", "13: Could not find the component type <engine.Nope>"},
      {"name", "Title:Text", "13: FindElement - Multiple strategy does not currently support component selection"},
      {"id", Id(title), "13: FindElement - You cannot find multiple of the same id"},
      {"xpath", "/Canvas", "13: FindElement - Do not currently support xpath"},
      {"link text", "Title", "13: Find strategy type unsupported: link text"},
  };
  for (const Case& c : cases) EXPECT_EQ(FindAll(c.strategy, c.selector), c.found) << c.strategy << " " << c.selector;
}

TEST_F(FindElementTest, ASearchByNameLogsTheNameFound) {
  // The capture has to exist before the search runs, or the logged line would be missed.
  engine::LogCapture logs;
  Hollyfen::Debugger::SetEnableLocalLog(true);
  FindOne("name", "Check");
  EXPECT_TRUE(logs.Contains(engine::LogType::Log, "Check"));
}

// Over the bridge itself: the driver's requests and the replies it reads.
class FindElementOverTheBridge : public BridgeTest {};

// The expected strings pin the exact blanks and line breaks of the body, and that the status and
// the id are both sent as strings.
TEST_F(FindElementOverTheBridge, RepliesAsTheDriverReadsThem) {
  // This fixture is not the element one, so the test makes its own tagged object.
  engine::GameObject::Create("Target")->SetTag("Item");
  const std::string id = std::to_string(engine::GameObject::Find("Target")->GetInstanceID());
  auto find = [&](const std::string& params) { return Serve(Post(Action("FindElement", params))).body; };
  // "multiple" and "context" may be left out; the search is then a single one.
  EXPECT_EQ(find(R"({"strategy": "tag name", "selector": "Item"})"),
            "{ \n  \"status\": \"0\", \n  \"value\": { \n    \"ELEMENT\": \"" + id + "\"\n    }\n  }");
  // The same missing tag gives status 0 and an empty array for a multiple search, but status 13
  // and a text for the single search below.
  EXPECT_EQ(find(R"({"strategy": "tag name", "selector": "Nope", "multiple": true})"),
            "{ \n  \"status\": \"0\", \n  \"value\": [ \n    ]\n  }");
  EXPECT_EQ(find(R"({"strategy": "tag name", "selector": "Nope"})"),
            "{ \n  \"status\": \"13\", \n  \"value\": \"Could not find an object tagged <Nope>\"\n  }");
}

}  // namespace
}  // namespace Tapwire::testing
