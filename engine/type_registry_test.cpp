/*
 * Checks the type registry from both sides: what the engine has registered for itself, and what a
 * layer adds with Define, using small component types of its own. Lookups start from a type or a
 * live component, go through a property or method entry, and end in the text its getter or call
 * returns. The registry is static and outlives each test, so the fixture resets it afterwards.
 */
#include "engine/type_registry.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/test_support.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace engine {

// Types of the tests' own, outside any anonymous namespace so that their names read plainly.
class Gauge : public Component {
 public:
  // Registered below as a data member, while Level() is registered as a method, so both kinds of
  // member pointer go through the builder.
  int level = 3;
  int pokes = 0;
  int Level() const { return level; }
  void Poke() { ++pokes; }
};
// Never registered, so that lookups from an instance have to settle for Gauge.
class BigGauge : public Gauge {};
enum class Mood { Calm = 2 };

namespace {

class TypeRegistryTest : public testing::EngineTest {
 protected:
  // Reset comes first, so the base fixture's teardown already runs with the engine's own types
  // alone.
  void TearDown() override {
    TypeRegistry::Reset();
    EngineTest::TearDown();
  }
};

TEST_F(TypeRegistryTest, TheEnginesTypesAreThereWithTheirNamesAndBases) {
  const TypeRegistry::TypeInfo* button = TypeRegistry::Find<Button>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->fullName, "engine.UI.Button");
  EXPECT_EQ(button->shortName, "Button");
  EXPECT_EQ(button->namespaceName(), "engine.UI");
  EXPECT_EQ(TypeRegistry::FindByFullName("engine.UI.Button"), button);
  ASSERT_NE(TypeRegistry::Find<Selectable>(), nullptr);
  EXPECT_TRUE(button->IsA(*TypeRegistry::Find<Selectable>()));
  EXPECT_TRUE(button->IsA(*TypeRegistry::Find<Component>()));
  // IsA climbs from a type to its bases only, so the relation does not hold the other way round.
  EXPECT_FALSE(TypeRegistry::Find<Selectable>()->IsA(*button));
  EXPECT_EQ(TypeRegistry::FindByFullName("Button"), nullptr);  // only full names find a type
  EXPECT_EQ(TypeRegistry::FullNameOf(typeid(Transform)), "engine.Transform");
  // A type nobody registered keeps its C++ name.
  EXPECT_EQ(TypeRegistry::FullNameOf(typeid(Gauge)), "engine.Gauge");
  EXPECT_EQ(TypeRegistry::ShortNameOf(typeid(Gauge)), "Gauge");
}

TEST_F(TypeRegistryTest, MembersAreFoundOnTheTypeOrItsBasesAndReadAsText) {
  GameObject* go = GameObject::Create("Label");
  auto* text = go->AddComponent<Text>("Hello");
  const TypeRegistry::TypeInfo* type = TypeRegistry::NearestTypeOf(*text);
  ASSERT_EQ(type, TypeRegistry::Find<Text>());
  struct Case {
    const char* member;
    std::string value;
  };
  // The cases mix texts, a flag, a number and a colour, and the names are looked up on Text first
  // and then on its registered bases.
  for (const Case& c : std::vector<Case>{{"text", "Hello"}, {"raycastTarget", "true"}, {"name", "Label"},
                                         {"color", "(1, 1, 1, 1)"}, {"fontSize", "14"}}) {
    const TypeRegistry::Property* p = type->FindProperty(c.member);
    ASSERT_NE(p, nullptr) << c.member;
    // The getter casts its void pointer straight to the declaring type, so the component must be
    // cast to the property's owner, not to the type the search began at. With multiple bases the
    // two addresses can differ.
    EXPECT_EQ(p->get(p->owner->Cast(text)), c.value) << c.member;
  }
  EXPECT_EQ(type->FindProperty("SetText"), nullptr);  // nothing unlisted, however public
  const TypeRegistry::Method* id = type->FindMethod("GetInstanceID");
  ASSERT_NE(id, nullptr);
  EXPECT_EQ(id->call(id->owner->Cast(text)), std::to_string(text->GetInstanceID()));
}

TEST_F(TypeRegistryTest, ALayersTypesJoinStartAfreshWhenRegisteredAgainAndLeaveOnReset) {
  // The builder writes straight into the registered entry, so each member can be found as soon as
  // its call in the chain returns.
  TypeRegistry::Define<Gauge>("Game.Gauge")
      .Base<Component>()
      .Property("level", &Gauge::level)
      .Method("Level", &Gauge::Level)
      .Method("Poke", &Gauge::Poke)
      .Static("Twice", 1, [](const std::vector<std::optional<std::string>>& args) { return args[0].value_or("-") + args[0].value_or("-"); })
      .Static("Nothing", 0, [](const std::vector<std::optional<std::string>>&) {});
  GameObject* go = GameObject::Create("Meter");
  auto* big = go->AddComponent<BigGauge>();
  // An unregistered subclass reads as its nearest registered base, under its own name.
  const TypeRegistry::TypeInfo* type = TypeRegistry::NearestTypeOf(*big);
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->fullName, "Game.Gauge");
  // The exact lookup does not climb to a base, unlike NearestTypeOf above.
  EXPECT_EQ(TypeRegistry::ExactTypeOf(*big), nullptr);
  EXPECT_EQ(TypeRegistry::FullNameOf(typeid(*big)), "engine.BigGauge");
  EXPECT_EQ(TypeRegistry::FullNameOf(typeid(Gauge)), "Game.Gauge");

  // This pointer is a Gauge and fits only members whose owner is Gauge. The inherited "enabled"
  // below needs a cast through its own owner.
  void* self = type->Cast(big);
  EXPECT_EQ(type->FindProperty("level")->get(self), "3");
  EXPECT_EQ(type->FindMethod("Level")->call(self), "3");
  EXPECT_EQ(type->FindMethod("Poke")->call(self), std::nullopt);  // returns nothing, and it ran
  EXPECT_EQ(big->pokes, 1);
  EXPECT_EQ(type->FindProperty("enabled")->get(type->FindProperty("enabled")->owner->Cast(big)), "true");
  EXPECT_EQ(type->FindStatic("Twice")->call({std::string("ab")}), "abab");
  // An absent argument still takes its place in the vector; the callable turns it into "-" and
  // doubles that to "--".
  EXPECT_EQ(type->FindStatic("Twice")->call({std::nullopt}), "--");
  EXPECT_EQ(type->FindStatic("Nothing")->call({}), std::nullopt);

  // No builder calls follow, so the entry is left with a new name and no members. Pointers to it
  // held from before stay valid.
  TypeRegistry::Define<Gauge>("Game.Meter");
  EXPECT_EQ(TypeRegistry::Find<Gauge>(), type);  // the same entry, renamed and emptied
  EXPECT_EQ(TypeRegistry::FindByFullName("Game.Gauge"), nullptr);
  EXPECT_EQ(type->FindProperty("level"), nullptr);

  TypeRegistry::Reset();
  EXPECT_EQ(TypeRegistry::Find<Gauge>(), nullptr);
  EXPECT_NE(TypeRegistry::Find<Button>(), nullptr);  // the engine's own come back
}

TEST_F(TypeRegistryTest, ValuesBecomeText) {
  // bool is also an integral type, so ToText has to test for it before whole numbers, or this
  // would read "1".
  EXPECT_EQ(TypeRegistry::ToText(true), "true");
  EXPECT_EQ(TypeRegistry::ToText(false), "false");
  EXPECT_EQ(TypeRegistry::ToText(-42), "-42");
  EXPECT_EQ(TypeRegistry::ToText(Mood::Calm), "2");
  // A float is written with its own precision. Widened to double and written as one, 0.1f would
  // show further digits.
  EXPECT_EQ(TypeRegistry::ToText(0.1f), "0.1");
  EXPECT_EQ(TypeRegistry::ToText(2.5), "2.5");
  EXPECT_EQ(TypeRegistry::ToText(Vector3(1, 2.5f, -3)), "(1, 2.5, -3)");
  EXPECT_EQ(TypeRegistry::ToText(Vector2(0, 0.25f)), "(0, 0.25)");
  EXPECT_EQ(TypeRegistry::ToText(std::string("as is")), "as is");
}

}  // namespace
}  // namespace engine
