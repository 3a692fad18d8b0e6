// Element ids and the cache of touched elements.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log.h"
#include "testbridge/element_test_fixture.h"
#include "testbridge/job_request.h"

namespace Tapwire::testing {
namespace {

// Turns lookups into plain strings the tests can compare: the id built for a named component, and
// the message a failed lookup throws.
class ElementIds : public ElementTest {
 protected:
  static std::string IdOf(engine::GameObject* go, std::string_view type) {
    return JobRequest::ConstructElementId(*Element::ComponentNamed(*go, type));
  }
  static std::string FailureOf(const std::string& id) {
    try {
      JobRequest::GetElementById(id);
    } catch (const std::runtime_error& e) {
      return e.what();
    }
    // A lookup that succeeds gives a word no error message equals, so an unexpected success shows
    // up as a mismatch.
    return "found";
  }
};

// Covers the three kinds of id, then sends each back through GetElementById to show that building
// and finding agree.
TEST_F(ElementIds, AuthoredStickiesRunTimeStickiesAndInstanceIds) {
  EXPECT_EQ(IdOf(okButton, "Button"), std::string("Tapwire-") + kOkGuid + ":Button");
  EXPECT_EQ(IdOf(okButton, "Transform"), std::string("Tapwire-") + kOkGuid + ":Transform");

  auto* runTime = check->AddComponent<Sticky>();
  Step();
  const std::string unsafe = IdOf(check, "Toggle");
  EXPECT_TRUE(unsafe.starts_with("Tapwire-UNSAFE-")) << unsafe;
  // The 36 characters in the middle are not compared, only counted: 15 for the prefix, 36, and 7
  // for ":Toggle" make 58.
  EXPECT_EQ(unsafe.size(), std::string("Tapwire-UNSAFE-").size() + 36 + std::string(":Toggle").size());
  EXPECT_EQ(runTime->m_sPath, "/Canvas/Check");
  EXPECT_EQ(runTime->m_sName, "Check");

  EXPECT_EQ(IdOf(title, "Text"), std::to_string(title->GetComponent<engine::Text>()->GetInstanceID()));
  // A Transform goes by its object's instance id, not by one of its own, which matches how
  // FindInstance answers an object's id.
  EXPECT_EQ(IdOf(title, "Transform"), std::to_string(title->GetInstanceID()));

  // Every form finds its element again, an inactive object's too.
  engine::GameObject* close = popup->FindChild("Close");
  for (const Element& e : {*Element::ComponentNamed(*okButton, "Button"), *Element::ComponentNamed(*check, "Toggle"),
                           *Element::ComponentNamed(*title, "Text"), Element::TransformOf(title),
                           *Element::ComponentNamed(*close, "Button")})
    EXPECT_EQ(JobRequest::GetElementById(JobRequest::ConstructElementId(e)), e) << Element::ConstructXPath(e);

  // A second Sticky on one object is refused and names nothing.
  engine::LogCapture logs;
  check->AddComponent<Sticky>();
  Step();
  EXPECT_TRUE(logs.Contains(engine::LogType::Error, std::string(Sticky::kSecondStickyError)));
  // The first Sticky still names the object, so an id handed out earlier stays valid.
  EXPECT_EQ(IdOf(check, "Toggle"), unsafe);
}

TEST_F(ElementIds, AnAuthoredIdFindsTheSameButtonInTheNextRun) {
  const std::string id = std::string("Tapwire-") + kOkGuid + ":Button";
  // Serves only the check before the reset; afterwards the expected button is read again from
  // okButton.
  const engine::Button* first = okButton->GetComponent<engine::Button>();
  EXPECT_EQ(JobRequest::GetElementById(id).component(), first);
  engine::Engine::Reset();  // the next run builds the same scene afresh
  // Called by hand because the reset removed the scene the fixture had built.
  SetUp();
  EXPECT_EQ(JobRequest::GetElementById(id).component(), okButton->GetComponent<engine::Button>());
}

TEST_F(ElementIds, IdsThatNameNothingFailAndCacheNothing) {
  struct Case {
    std::string id, failure;
  };
  const std::string sticky = std::string("Tapwire-") + kOkGuid;
  // The cases cover each way to fail: text of neither form, an empty id, a number no element has,
  // a number too large for int, a Sticky id no object carries, and a Sticky whose object lacks the
  // component.
  const std::vector<Case> cases = {
      {"Title", "The element id <Title> is neither a Sticky's id nor an instance id"},
      {"12a", "The element id <12a> is neither a Sticky's id nor an instance id"},
      {"", "The element id <> is neither a Sticky's id nor an instance id"},
      {"99999999", "Could not find an element with the id <99999999>"},
      {"99999999999999999999", "The element id <99999999999999999999> is neither a Sticky's id nor an instance id"},
      {"Tapwire-nope:Button", "Could not find a Sticky with the id <Tapwire-nope>"},
      {sticky + ":Toggle", "Could not find <Toggle> on <" + sticky + ">"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FailureOf(c.id), c.failure) << c.id;
    EXPECT_EQ(FailureOf(c.id), c.failure) << c.id << " (a second time: nothing was cached)";
  }
}

TEST_F(ElementIds, TheCacheKeepsADeactivatedElementAndNeverDanglesAfterADestroy) {
  const Element label = *Element::ComponentNamed(*title, "Text");
  const std::string id = JobRequest::ConstructElementId(label);
  // Puts the label in the cache, so the lookups after the deactivation and the destroy meet an
  // existing entry.
  ASSERT_EQ(JobRequest::GetElementById(id), label);
  canvas->SetActive(false);
  EXPECT_EQ(JobRequest::GetElementById(id), label);
  EXPECT_FALSE(Element::DetermineDisplayed(JobRequest::GetElementById(id)));

  engine::Object::DestroyImmediate(title);
  // The first lookup meets the dead entry and drops it, hence the "destroyed" message; the second
  // has only the search to go by.
  EXPECT_EQ(FailureOf(id), "The element <" + id + "> has been destroyed");
  EXPECT_EQ(FailureOf(id), "Could not find an element with the id <" + id + ">");  // the entry is gone

  // A Sticky's id follows the Sticky: the object made again in its place is found under the old id.
  const std::string button = std::string("Tapwire-") + kOkGuid + ":Button";
  // Caches the old button first. The last lookup must then discard that dead entry and search by
  // Sticky id, and since the search succeeds, no "destroyed" error is thrown.
  ASSERT_NE(JobRequest::GetElementById(button).component(), nullptr);
  engine::Object::Destroy(okButton);
  Step();
  engine::GameObject* again = Ui("OK Button (1)", group, {0, 1}, {0, 1}, {100, 40});
  auto* rebuilt = again->AddComponent<engine::Button>();
  again->AddComponent<Sticky>(kOkGuid);
  EXPECT_EQ(JobRequest::GetElementById(button).component(), rebuilt);
}

TEST_F(ElementIds, AFreshWorldForgetsTheCache) {
  const std::string id = JobRequest::ConstructElementId(Element::TransformOf(title));
  // "custom" has neither form of id, so only the cache can resolve it. Once the entry is gone the
  // lookup fails on the form of the id, which proves that the reset cleared the cache.
  JobRequest::RegisterElement("custom", Element::TransformOf(title));
  ASSERT_EQ(JobRequest::GetElementById("custom").gameObject(), title);
  engine::Engine::Reset();
  EXPECT_EQ(FailureOf("custom"), "The element id <custom> is neither a Sticky's id nor an instance id");
  // This id was never looked up before the reset, so no entry existed for it; it is well formed
  // and simply matches nothing in the empty world.
  EXPECT_EQ(FailureOf(id), "Could not find an element with the id <" + id + ">");
}

}  // namespace
}  // namespace Tapwire::testing
