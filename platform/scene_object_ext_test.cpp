/*
 * Checks the helpers that create or find scene objects and components, and those that change
 * single transform coordinates. Each test builds its own small hierarchy and compares pointers, so
 * a helper that made a duplicate instead of returning the existing object would fail. Null
 * arguments are covered too: the lookups answer null, while creating a named object under null
 * makes a root object.
 */
#include "platform/scene_object_ext.h"

#include <gtest/gtest.h>

#include "engine/engine_scene.h"
#include "engine/test_support.h"
#include "platform/transform_ext.h"

namespace Hollyfen {
namespace {

using engine::GameObject;
using engine::Vector3;

class Carrier : public engine::Component {};

class SceneObjectExtTest : public engine::testing::EngineTest {};

TEST_F(SceneObjectExtTest, TemporaryCarriersAreNamedAfterTheirTypeAndKeptAlive) {
  Carrier* loose = SceneObjectExt::CreateTemporarySceneObjectWithComponent<Carrier>();
  ASSERT_NE(loose, nullptr);
  // The object's name is the fully qualified type name, so renaming Carrier or moving it to
  // another namespace changes this text.
  EXPECT_EQ(loose->gameObject()->name(), "Hollyfen::(anonymous namespace)::Carrier");
  EXPECT_TRUE(loose->gameObject()->keepAlive());
  EXPECT_EQ(loose->gameObject()->parent(), nullptr);

  GameObject* owner = GameObject::Create("Owner");
  Carrier* child = SceneObjectExt::CreateTemporarySceneObjectWithComponent<Carrier>(owner);
  EXPECT_EQ(child->gameObject()->parent(), owner);
}

TEST_F(SceneObjectExtTest, ComponentsAndChildrenAreMadeOnlyWhenMissing) {
  GameObject* go = GameObject::Create("Go");
  Carrier* first = SceneObjectExt::GetOrCreateComponent<Carrier>(go);
  EXPECT_EQ(SceneObjectExt::GetOrCreateComponent<Carrier>(go), first);
  EXPECT_EQ(go->GetComponents<Carrier>().size(), 1u);
  EXPECT_EQ(SceneObjectExt::GetOrCreateComponent<Carrier>(nullptr), nullptr);

  // The parent sits away from the origin on purpose: a child that kept its world position at zero
  // would read (-3, -4, -5) locally instead of zero.
  go->transform().SetLocalPosition({3, 4, 5});
  GameObject* a = SceneObjectExt::CreateSceneObjectWithName(go, "A");
  EXPECT_EQ(a->parent(), go);
  EXPECT_EQ(a->transform().localPosition(), Vector3::zero());
  GameObject* b = SceneObjectExt::CreateSceneObjectWithName(a, "B");
  EXPECT_EQ(SceneObjectExt::GetOrCreateSceneObjectWithName(go, "A"), a);
  EXPECT_EQ(SceneObjectExt::GetOrCreateSceneObjectWithName(go, "A/B"), b);
  GameObject* c = SceneObjectExt::GetOrCreateSceneObjectWithName(go, "C");
  EXPECT_EQ(c->parent(), go);
  // Only A and C count, since B hangs under A; a lookup that made a second A would give 3.
  EXPECT_EQ(go->childCount(), 2);
  EXPECT_EQ(SceneObjectExt::CreateSceneObjectWithName(nullptr, "Root")->parent(), nullptr);
}

TEST_F(SceneObjectExtTest, TransformCoordinatesChangeOneAtATime) {
  engine::Transform& tr = GameObject::Create("T")->transform();
  tr.SetLocalPosition({1, 2, 3});
  tr.SetLocalScale(Vector3{2, 2, 2});
  TransformExt::SetLocalPositionXY(tr, 10, 20);
  EXPECT_EQ(tr.localPosition(), Vector3(10, 20, 3));
  TransformExt::SetLocalPositionX(tr, -1);
  TransformExt::SetLocalPositionY(tr, -2);
  TransformExt::SetLocalPositionZ(tr, -3);
  EXPECT_EQ(tr.localPosition(), Vector3(-1, -2, -3));
  TransformExt::AddLocalPositionX(tr, 1);
  TransformExt::AddLocalPositionY(tr, 0.5f);
  TransformExt::AddLocalPositionZ(tr, 4);
  // Each sum starts from (-1, -2, -3): -1 + 1 = 0, -2 + 0.5 = -1.5, -3 + 4 = 1.
  EXPECT_EQ(tr.localPosition(), Vector3(0, -1.5f, 1));
  TransformExt::SetLocalScaleXY(tr, 3, 4);
  EXPECT_EQ(tr.localScale(), Vector3(3, 4, 2));
}

TEST_F(SceneObjectExtTest, ChildComponentsByPath) {
  GameObject* root = GameObject::Create("Root");
  GameObject* leaf = GameObject::Create("Leaf", GameObject::Create("Mid", root));
  Carrier* carrier = leaf->AddComponent<Carrier>();
  EXPECT_EQ(TransformExt::GetChildComponentNamed<Carrier>(&root->transform(), "Mid/Leaf"), carrier);
  // Mid exists but carries no Carrier; the one on its child Leaf must not be returned in its
  // place.
  EXPECT_EQ(TransformExt::GetChildComponentNamed<Carrier>(&root->transform(), "Mid"), nullptr);
  EXPECT_EQ(TransformExt::GetChildComponentNamed<Carrier>(&root->transform(), "Nowhere"), nullptr);
  EXPECT_EQ(TransformExt::GetChildComponentNamed<Carrier>(nullptr, "Mid/Leaf"), nullptr);
}

}  // namespace
}  // namespace Hollyfen
