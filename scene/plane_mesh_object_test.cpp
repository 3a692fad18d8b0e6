// The textured rectangle: corner, texture-coordinate and triangle order, and when colours apply.
#include "scene/plane_mesh_object.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/mesh_filter.h"
#include "engine/test_support.h"

namespace {

using engine::Color;
using PlaneMeshObjectTest = engine::testing::EngineTest;

TEST_F(PlaneMeshObjectTest, BuildsTheScaledRegionWithItsTextureAreaInCornerOrder) {
  auto* plane = engine::GameObject::Create("plane")->AddComponent<PlaneMeshObject>();
  // With the scale below, x runs from -1 * 2 = -2 to 3 * 2 = 6 and y from -2 * 0.5 = -1 to 4 * 0.5
  // = 2.
  plane->region = engine::Rect::MinMaxRect(-1, -2, 3, 4);
  plane->uv = engine::Rect::MinMaxRect(0.25f, 0, 0.75f, 0.5f);
  plane->scale = {2, 0.5f, 1};
  plane->BuildMesh();
  const engine::Mesh& m = *plane->mesh();
  // Compares addresses: the filter must share the component's own mesh, not hold an equal copy.
  EXPECT_EQ(plane->GetComponent<engine::MeshFilter>()->sharedMesh().get(), &m);
  EXPECT_EQ(m.vertices(), (std::vector<engine::Vector3>{{-2, -1, 0}, {-2, 2, 0}, {6, -1, 0}, {6, 2, 0}}));
  EXPECT_EQ(m.uv(), (std::vector<engine::Vector2>{{0.25f, 0}, {0.25f, 0.5f}, {0.75f, 0}, {0.75f, 0.5f}}));
  EXPECT_EQ(m.triangles(), (std::vector<int>{0, 1, 3, 0, 3, 2}));
  EXPECT_TRUE(m.colors().empty());
  EXPECT_EQ(m.normals().size(), 4u);
  // The width is 6 - (-2) = 8 and the height 2 - (-1) = 3; every vertex has z 0, so the depth is
  // 0.
  EXPECT_EQ(m.bounds().size(), (engine::Vector3{8, 3, 0}));
}

TEST_F(PlaneMeshObjectTest, ColoursApplyOnlyWhenExactlyFourAreAuthored) {
  auto* plane = engine::GameObject::Create("plane")->AddComponent<PlaneMeshObject>();
  EXPECT_EQ(plane->color(), Color::white());
  plane->SetColor(Color::red());  // none authored: nothing to recolour
  EXPECT_TRUE(plane->colors.empty());

  // One colour short of the four vertices, so the build has to leave the mesh uncoloured.
  plane->colors = {Color::red(), Color::red(), Color::blue()};
  plane->BuildMesh();
  EXPECT_TRUE(plane->mesh()->colors().empty());
  plane->colors.push_back(Color::blue());
  // The first colour is red, so green counts as a change and overwrites all four entries, the blue
  // ones included.
  plane->SetColor(Color::green());
  EXPECT_EQ(plane->colors, std::vector<Color>(4, Color::green()));
  EXPECT_TRUE(plane->mesh()->colors().empty());  // shown after the next build
  plane->BuildMesh();
  EXPECT_EQ(plane->mesh()->colors(), std::vector<Color>(4, Color::green()));
}

}  // namespace
