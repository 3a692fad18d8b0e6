/*
 * Compares the PageSource command's whole XML text with expected text for the fixture's UI, and
 * checks the name conversion and the failing answers. The Element helper writes one expected
 * element and takes its children as ready-made text, so expectations are built from the inside
 * out. Since complete strings are compared, attribute order and spacing count as well as values.
 */
#include "testbridge/requests/page_source.h"

#include <gtest/gtest.h>

#include <string>

#include "testbridge/element_test_fixture.h"

namespace Tapwire::testing {
namespace {

class PageSourceTest : public ElementTest {
 protected:
  static std::string Element(const std::string& name, const std::string& realName, const std::string& xpath, int index,
                             const std::string& resourceId, const std::string& bounds, bool clickable, bool checkable,
                             const std::string& inner = "") {
    // The attributes must stand in the order CompleteChild appends them. Enabled and displayed are
    // fixed at true, as only active objects are listed.
    const std::string head = "<" + name + " class=\"engine.GameObject\" package=\"engine.GameObject\" isTapwire=\"true\" name=\"" +
                             realName + "\" xpath=\"" + xpath + "\" index=\"" + std::to_string(index) + "\" resource-id=\"" +
                             resourceId + "\" enabled=\"true\" displayed=\"true\" bounds=\"" + bounds + "\" clickable=\"" +
                             (clickable ? "true" : "false") + "\" checkable=\"" + (checkable ? "true" : "false") + "\"";
    return inner.empty() ? head + "/>" : head + ">" + inner + "</" + name + ">";
  }
};

TEST_F(PageSourceTest, ListsTheActiveCanvasUiFlattenedAroundObjectsWithoutIt) {
  // Group has no canvas component, so the button hangs on Canvas; the inactive Popup and the World
  // without canvas UI are left out; a switched-off component still lists its object.
  check->GetComponent<engine::Toggle>()->SetEnabled(false);
  // OK Button reads index 0, its place within Group, although its element stands between Title (0)
  // and Panel (2). The step from 3 to 5 is a sibling that is left out but still counted.
  const std::string inner =
      Element("Title", "Title", "/Canvas/Title", 0, "", "[219,0][200,99]", false, false) +
      Element("OK.Button..1.", "OK Button (1)", "/Canvas/Group/OK Button (1)", 0, std::string("Tapwire-") + kOkGuid,
              "[0,0][100,40]", true, false) +
      Element("Panel", "Panel", "/Canvas/Panel", 2, "", "[0,0][640,960]", false, false) +
      Element("Wide", "Wide", "/Canvas/Wide", 3, "", "[0,0][641,960]", false, false) +
      Element("Check", "Check", "/Canvas/Check", 5, "", "[300,460][40,40]", true, true) +
      Element("Text", "Text", "/Canvas/Text", 6, "", "[270,940][100,20]", false, false);
  const JobResponse reply = Run("PageSource", "{}");
  EXPECT_EQ(reply.Status(), 0);
  EXPECT_EQ(Text(reply), "<?xml version=\"1.0\"?><hierarchy>" +
                             Element("Canvas", "Canvas", "/Canvas", 0, "", "[0,0][640,960]", false, false, inner) +
                             "</hierarchy>");
}

TEST_F(PageSourceTest, NamesAreMadeXmlNamesOrTheDumpFails) {
  // Five characters turn into five dots: both brackets, the space, the tab and the two-byte
  // no-break space. The letter in the next check is beyond ASCII too, but no whitespace, so it
  // passes unchanged.
  EXPECT_EQ(Requests::PageSource::FormatXMLNodeName("Bubble(Clone) 2\tx\xC2\xA0y"), "Bubble.Clone..2.x.y");
  EXPECT_EQ(Requests::PageSource::FormatXMLNodeName("caf\xC3\xA9"), "caf\xC3\xA9");
  // Becomes "1st.<Title>", and the check reports the first offender: a digit may not begin a name,
  // though it may stand later in one.
  title->SetName("1st <Title>");
  const JobResponse reply = Run("PageSource", "{}");
  EXPECT_EQ(reply.Status(), 13);
  EXPECT_EQ(Text(reply), "Invalid XML element name '1st.<Title>': the character U+0031 cannot stand at position 1");
  // Positions count from 1, so the "<" after "Ti" is at 3.
  title->SetName("Ti<tle");
  EXPECT_EQ(Text(Run("PageSource", "{}")),
            "Invalid XML element name 'Ti<tle': the character U+003C cannot stand at position 3");
}

TEST_F(PageSourceTest, WithoutCanvasUiTheHierarchyIsEmpty) {
  // With the canvas inactive no root has anything to list, and the empty root element is still a
  // valid answer, not a failure.
  canvas->SetActive(false);
  EXPECT_EQ(Text(Run("PageSource", "{}")), "<?xml version=\"1.0\"?><hierarchy/>");
}

}  // namespace
}  // namespace Tapwire::testing
