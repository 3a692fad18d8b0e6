// The spot's disc and ring meshes: vertex and triangle counts, the index order, where the points lie
// and how the colours go.
#include "scene/plane_round_spot_object.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/mesh_filter.h"
#include "engine/test_support.h"

namespace {

using PlaneRoundSpotObjectTest = engine::testing::EngineTest;

PlaneRoundSpotObject* Spot() { return engine::GameObject::Create("spot")->AddComponent<PlaneRoundSpotObject>(); }

TEST_F(PlaneRoundSpotObjectTest, TheDefaultsBuildADiscOf36SegmentsWhenItStarts) {
  PlaneRoundSpotObject* spot = Spot();
  EXPECT_EQ(spot->mesh(), nullptr);
  Step();
  const engine::Mesh& m = *spot->mesh();
  EXPECT_EQ(spot->GetComponent<engine::MeshFilter>()->sharedMesh().get(), &m);
  EXPECT_EQ(m.vertexCount(), 37);
  const std::vector<int> tris = m.triangles();
  ASSERT_EQ(tris.size(), 36u * 3);
  EXPECT_EQ((std::vector<int>(tris.begin(), tris.begin() + 6)), (std::vector<int>{36, 0, 1, 36, 1, 2}));
  EXPECT_EQ((std::vector<int>(tris.end() - 3, tris.end())), (std::vector<int>{36, 35, 0}));
  // The first rim point half a segment clockwise from straight up; the centre last.
  const float a = 0.5f * 2 * 3.14159265f / 36;
  EXPECT_NEAR(m.vertices()[0].x, std::sin(a), 1e-5);
  EXPECT_NEAR(m.vertices()[0].y, std::cos(a), 1e-5);
  EXPECT_EQ(m.vertices()[36], (engine::Vector3{0, 0, 0}));
  EXPECT_EQ(m.colors()[0], engine::Color::black());
  EXPECT_EQ(m.colors()[36], engine::Color::white());
  EXPECT_EQ(m.uv().size(), 37u);
  EXPECT_EQ(m.uv()[5], (engine::Vector2{0, 0}));
}

TEST_F(PlaneRoundSpotObjectTest, ARingPairsInnerAndOuterPointsAndClosesOnTheFirstPair) {
  PlaneRoundSpotObject* spot = Spot();
  spot->divideCount = 4;
  spot->innerRadius = 0.5f;
  spot->outerRadius = 2;
  spot->BuildMesh();
  const engine::Mesh& m = *spot->mesh();
  EXPECT_EQ(m.vertexCount(), 8);
  EXPECT_EQ(m.triangles(), (std::vector<int>{0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4, 4, 5, 7, 4, 7, 6, 6, 7, 1, 6, 1, 0}));
  EXPECT_NEAR(m.vertices()[0].magnitude(), 0.5f, 1e-5);
  EXPECT_NEAR(m.vertices()[1].magnitude(), 2, 1e-5);
  EXPECT_EQ(m.colors()[0], engine::Color::white());
  EXPECT_EQ(m.colors()[1], engine::Color::black());
  // The box covers the whole ring, so it is not culled while its rim shows.
  EXPECT_EQ(m.bounds().size(), (engine::Vector3{4, 4, 4}));
}

TEST_F(PlaneRoundSpotObjectTest, ColourSettersRecolourAndRebuildOnlyOnAChange) {
  PlaneRoundSpotObject* spot = Spot();
  spot->SetColorOuterBlur(engine::Color::red());
  EXPECT_EQ(spot->innerColor, engine::Color::red());
  EXPECT_EQ(spot->outerColor, engine::Color(1, 0, 0, 0));
  EXPECT_EQ(spot->mesh()->colors().front(), engine::Color(1, 0, 0, 0));  // the rim
  EXPECT_EQ(spot->mesh()->colors().back(), engine::Color::red());        // the centre
  spot->SetColor(engine::Color::red());  // the inner colour already: nothing changes
  EXPECT_EQ(spot->outerColor, engine::Color(1, 0, 0, 0));
  spot->SetColor(engine::Color::blue());
  EXPECT_EQ(spot->color(), engine::Color::blue());
  EXPECT_EQ(spot->mesh()->colors().front(), engine::Color::blue());

  engine::LogCapture log;
  spot->divideCount = 0;
  spot->BuildMesh();
  EXPECT_EQ(spot->mesh()->vertexCount(), 0);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "divideCount 0"));
}

}  // namespace
