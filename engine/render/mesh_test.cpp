/*
 * Checks mesh combining, normals and texture pixels through their public calls. The mesh tests
 * start from the one-triangle mesh that Triangle builds.
 */
#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/render/texture_2d.h"

namespace engine {
namespace {

std::shared_ptr<Mesh> Triangle(Vector3 offset) {
  auto m = std::make_shared<Mesh>();
  m->SetVertices({offset, offset + Vector3(1, 0, 0), offset + Vector3(0, 1, 0)});
  m->SetUV({{0, 0}, {1, 0}, {0, 1}});
  m->SetTriangles({0, 1, 2});
  return m;
}

TEST(MeshTest, CombiningMergesSubMeshesAndOffsetsIndices) {
  Mesh combined;
  // The first flag merges the parts into one submesh, the second applies the matrices; with it
  // off, the shift by 10 has no effect.
  combined.CombineMeshes({{Triangle({0, 0, 0}), 0, Matrix4x4::Translate({10, 0, 0})}, {Triangle({5, 5, 0}), 0, {}}},
                         true, false);
  EXPECT_EQ(combined.vertexCount(), 6);
  EXPECT_EQ(combined.subMeshCount(), 1);
  EXPECT_EQ(combined.triangles(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(combined.vertices()[0], Vector3(0, 0, 0));  // no matrices
  // The second triangle starts at (5, 5, 0) with legs one unit long, so it reaches 6 on both axes.
  EXPECT_EQ(combined.bounds().max(), Vector3(6, 6, 0));

  combined.CombineMeshes({{Triangle({0, 0, 0}), 0, Matrix4x4::Translate({10, 0, 0})}, {Triangle({5, 5, 0}), 0, {}}},
                         false, true);
  EXPECT_EQ(combined.subMeshCount(), 2);
  // Submeshes share one vertex array, so the second part's 0, 1, 2 move up by the first part's
  // three vertices.
  EXPECT_EQ(combined.GetTriangles(1), (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(combined.vertices()[1], Vector3(11, 0, 0));
  // Six and not twelve: combining again replaces what the mesh held before.
  EXPECT_EQ(combined.uv().size(), 6u);
}

TEST(MeshTest, NormalsFaceOutOfTheTriangles) {
  std::shared_ptr<Mesh> m = Triangle({});
  m->RecalculateNormals();
  // The corners run from +x towards +y, and the cross product of those edges is +z.
  EXPECT_EQ(m->normals()[0], Vector3(0, 0, 1));
}

TEST(TextureTest, PixelsRoundTripAndAWrongSizedArrayChangesNothing) {
  Texture2D tex(4, 2);
  tex.SetPixel(3, 1, Color(1, 0, 0, 1));
  tex.SetPixel(9, 9, Color::white());  // outside: ignored
  EXPECT_EQ(tex.GetPixel32(3, 1), Color32(255, 0, 0, 255));
  EXPECT_EQ(tex.GetPixels32()[7], Color32(255, 0, 0, 255));  // row 1, column 3
  EXPECT_EQ(tex.GetPixel32(-1, 5), tex.GetPixel32(0, 1));    // clamped reads
  uint64_t before = tex.version();
  tex.Apply();
  EXPECT_EQ(tex.version(), before + 1);
  LogCapture log;
  // A 4 x 2 texture needs 8 pixels, so 3 are refused with one error and the red pixel stays.
  EXPECT_FALSE(tex.SetPixels32(std::vector<Color32>(3)));
  EXPECT_EQ(log.Count(LogType::Error), 1);
  EXPECT_EQ(tex.GetPixel32(3, 1), Color32(255, 0, 0, 255));
}

}  // namespace
}  // namespace engine
