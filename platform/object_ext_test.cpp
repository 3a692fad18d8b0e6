/*
 * Checks access by name through a small type hierarchy registered afresh for each test, then the
 * element loop of AotSafe. The Paint types give one name both a field and a property with
 * different values, so each result shows which member answered. Warnings are compared as exact
 * text, and a wrong value type has to throw.
 */
#include "platform/object_ext.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/test_support.h"
#include "platform/aot_safe.h"
#include "platform/scene_object_ext.h"

namespace Hollyfen {
namespace {

using engine::LogCapture;
using engine::LogType;

// A field and a property of the same name, a private field and a read-only property.
struct Paint {
  // Makes the type polymorphic, which is what lets Find look up the object's dynamic type before
  // its static one.
  virtual ~Paint() = default;
  int color = 1;
  int colorProperty = 10;
  int secret = 0;
  int Width() const { return 7; }
};
struct DerivedPaint : Paint {};

class ObjectExtTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ObjectExt::RegisterField("color", &Paint::color);
    ObjectExt::RegisterProperty<Paint, int>(
        "color", [](const Paint& p) { return p.colorProperty; }, [](Paint& p, int v) { p.colorProperty = v; });
    ObjectExt::RegisterField("secret", &Paint::secret, false);
    ObjectExt::RegisterProperty<Paint, int>("width", [](const Paint& p) { return p.Width(); });
    // Returns a constant unlike either Paint value, so 99 can come only from the derived type's
    // entry.
    ObjectExt::RegisterProperty<DerivedPaint, int>("color", [](const DerivedPaint&) { return 99; });
  }
};

TEST_F(ObjectExtTest, SceneObjectAccessReadsTheFieldFirstAndWritesBoth) {
  Paint p;
  // 1 is the field's value; the property of the same name would give 10.
  EXPECT_EQ(SceneObjectExt::GetPropValue<int>(p, "color"), 1);
  EXPECT_EQ(SceneObjectExt::GetPropValue<int>(p, "width"), 7);  // no field: the property
  EXPECT_EQ(SceneObjectExt::GetPropValue<int>(p, "missing"), 0);
  EXPECT_EQ(SceneObjectExt::GetPropValue<int>(p, "secret"), 0);  // not public
  SceneObjectExt::SetPropValue(p, "color", 5);
  EXPECT_EQ(p.color, 5);
  EXPECT_EQ(p.colorProperty, 5);
  // std::any_cast needs the exact type, so an int is not converted to float.
  EXPECT_THROW(SceneObjectExt::GetPropValue<float>(p, "color"), std::bad_any_cast);
  EXPECT_THROW(SceneObjectExt::SetPropValue(p, "color", std::string("red")), std::bad_any_cast);
}

TEST_F(ObjectExtTest, PropertiesFieldsAndMissingMembers) {
  Paint p;
  EXPECT_TRUE(ObjectExt::HasProperty(p, "color"));
  EXPECT_TRUE(ObjectExt::HasProperty(p, "width"));
  EXPECT_FALSE(ObjectExt::HasProperty(p, "secret"));
  // The property helper skips the field of the same name, hence 10 and not 1.
  EXPECT_EQ(ObjectExt::GetPropValue<int>(p, "color"), 10);
  ObjectExt::SetPropValue(p, "color", 11);
  ObjectExt::SetFieldValue(p, "secret", 42);
  EXPECT_EQ(p.colorProperty, 11);
  // Still the initial value: SetPropValue touched the property alone.
  EXPECT_EQ(p.color, 1);
  EXPECT_EQ(p.secret, 42);

  LogCapture logs;
  EXPECT_EQ(ObjectExt::GetPropValue<int>(p, "nope"), 0);
  ObjectExt::SetPropValue(p, "width", 3);  // read-only
  // "width" is registered only as a property, and the kind is part of the key, so the field lookup
  // misses.
  ObjectExt::SetFieldValue(p, "width", 3);
  EXPECT_EQ(logs.Messages(LogType::Warning),
            (std::vector<std::string>{"ObjectExt.GetPropValue : no member nope", "ObjectExt.SetPropValue : no member width",
                                      "ObjectExt.SetFieldValue : no member width"}));
}

TEST_F(ObjectExtTest, TheObjectsOwnTypeIsLookedUpFirst) {
  DerivedPaint d;
  const Paint& asBase = d;
  EXPECT_EQ(ObjectExt::GetPropValue<int>(asBase, "color"), 99);
  EXPECT_EQ(ObjectExt::GetPropValue<int>(asBase, "width"), 7);  // not listed for the derived type: the base's
}

TEST_F(ObjectExtTest, TheResetDropsMembersRegisteredByTests) {
  // Runs the hook that the table added on its first use, which SetUp's registrations triggered.
  engine::Engine::Reset();
  Paint p;
  EXPECT_FALSE(ObjectExt::HasProperty(p, "color"));
}

TEST_F(ObjectExtTest, ForEachUnwrapsUntypedElementsInOrder) {
  // The empty element is expected to arrive as 0, not to be skipped or to throw.
  std::vector<std::any> mixed{1, 2, std::any{}, 4};
  std::vector<int> seen;
  AotSafe::ForEach<int>(&mixed, [&](int v) { seen.push_back(v); });
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 4}));

  std::vector<std::any> wrong{1, std::string("two")};
  seen.clear();
  EXPECT_THROW(AotSafe::ForEach<int>(&wrong, [&](int v) { seen.push_back(v); }), std::bad_any_cast);
  // Elements before the mismatch have already been handed over when the exception leaves the loop.
  EXPECT_EQ(seen, std::vector<int>{1});

  // A null list counts as empty: the callback must not run.
  const std::vector<std::any>* none = nullptr;
  AotSafe::ForEach<int>(none, [&](int) { ADD_FAILURE(); });

  // Typed elements are converted to the requested type, here short to long, unlike the std::any
  // elements above, which must match exactly.
  std::vector<short> typed{3, 4};
  std::vector<long> widened;
  AotSafe::ForEach<long>(&typed, [&](long v) { widened.push_back(v); });
  EXPECT_EQ(widened, (std::vector<long>{3, 4}));
}

}  // namespace
}  // namespace Hollyfen
