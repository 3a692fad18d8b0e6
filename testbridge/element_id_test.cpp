#include "testbridge/element_id.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tapwire {
namespace {

TEST(ElementId, SplitsIdsAndSelectors) {
  struct Case {
    std::string id;
    bool sticky, hasComponent;
    std::string object, component;
  };
  const std::vector<Case> cases = {
      {"1234", false, false, "1234", "Transform"},
      {"Title", false, false, "Title", "Transform"},
      {"Title:Text", false, true, "Title", "Text"},
      {"Canvas:Button[2]", false, true, "Canvas", "Button"},
      {"Text:", false, true, "Text", "Text"},  // ends with ":": the type is named like its object
      {"Tapwire-0a1b-2c3d:Button", true, true, "Tapwire-0a1b-2c3d", "Button"},
      {"Tapwire-UNSAFE-0a1b", true, false, "Tapwire-UNSAFE-0a1b", "Transform"},
      {"-12", true, false, "-12", "Transform"},  // any "-" reads as a Sticky's id
      {"/Canvas/Title:Text", false, true, "/Canvas/Title", "Text"},
      {"a:b:c", false, true, "a", "c"},
      {"a:b:", false, true, "a", "b:"},  // the last ":" with text after it
      {"a:[0]", false, true, "a", "a"},
      {"::x", false, true, "x", "x"},
      {":", false, true, "", ""},
      {"", false, false, "", "Transform"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(ElementId::IsSticky(c.id), c.sticky);
    EXPECT_EQ(ElementId::HasComponentPart(c.id), c.hasComponent);
    EXPECT_EQ(ElementId::ObjectPart(c.id), c.object);
    EXPECT_EQ(ElementId::ComponentPart(c.id), c.component);
  }
  // A selector of any length is read without recursion.
  const std::string longSelector = std::string(1 << 20, 'a') + ":" + std::string(1 << 20, 'b');
  EXPECT_EQ(ElementId::ComponentPart(longSelector).size(), size_t{1} << 20);
}

}  // namespace
}  // namespace Tapwire
