/*
 * Builds the disc or ring from the radii, segment count and two colours. The colour setters write
 * those fields and rebuild at once, while a change to a radius or to divideCount shows only after
 * another BuildMesh.
 */
#include "scene/plane_round_spot_object.h"

#include <cmath>
#include <vector>

#include "engine/math/mathf.h"
#include "platform/debugger.h"
#include "scene/built_mesh.h"

void PlaneRoundSpotObject::Start() { BuildMesh(); }

void PlaneRoundSpotObject::SetColor(engine::Color c) {
  if (c == innerColor) return;
  innerColor = outerColor = c;
  BuildMesh();
}

void PlaneRoundSpotObject::SetColorOuterBlur(engine::Color c) {
  if (c == innerColor) return;
  innerColor = c;
  outerColor = c.WithAlpha(0);
  BuildMesh();
}

void PlaneRoundSpotObject::BuildMesh() {
  engine::Mesh& m = PrepareBuiltMesh(*this, mesh_);
  const int n = divideCount;
  // The mesh is prepared before this check, so returning here leaves it empty instead of showing
  // the last shape. With n = 0 the disc's closing triangle would index vertex -1.
  if (n < 1) {
    Hollyfen::Debugger::LogWarning("PlaneRoundSpotObject.BuildMesh : divideCount " + std::to_string(n) +
                                   " makes no segments.");
    return;
  }
  auto at = [n](int i, float r) {
    // With n = 4, point 0 lies at PI / 4, which is (0.707 r, 0.707 r).
    const float a = (i + 0.5f) * 2 * engine::Mathf::PI / n;
    return engine::Vector3{std::sin(a) * r, std::cos(a) * r, 0};
  };
  std::vector<engine::Vector3> vertices;
  std::vector<engine::Color> colours;
  std::vector<int> triangles;
  if (innerRadius <= 0) {
    for (int i = 0; i < n; ++i) {
      vertices.push_back(at(i, outerRadius));
      colours.push_back(outerColor);
    }
    vertices.push_back({0, 0, 0});
    colours.push_back(innerColor);
    for (int i = 0; i + 1 < n; ++i) triangles.insert(triangles.end(), {n, i, i + 1});
    // Closes the disc by joining the last rim point to the first: {36, 35, 0} for 36 segments.
    triangles.insert(triangles.end(), {n, n - 1, 0});
  } else {
    for (int i = 0; i < n; ++i) {
      vertices.push_back(at(i, innerRadius));
      vertices.push_back(at(i, outerRadius));
      colours.push_back(innerColor);
      colours.push_back(outerColor);
    }
    for (int i = 0; i < n; ++i) {
      const int c = 2 * i;
      // The last quad wraps to the first pair: with n = 4 and c = 6 it is {6, 7, 1, 6, 1, 0}.
      if (i + 1 < n) triangles.insert(triangles.end(), {c, c + 1, c + 3, c, c + 3, c + 2});
      else triangles.insert(triangles.end(), {c, c + 1, 1, c, 1, 0});
    }
  }
  // Reads the vertex count before the next line moves the vector away.
  m.SetUV(std::vector<engine::Vector2>(vertices.size()));
  m.SetVertices(std::move(vertices));
  m.SetColors(std::move(colours));
  m.SetTriangles(std::move(triangles));
  // The whole disc, so a spot whose centre has left the view is not culled while its rim still shows.
  const float d = 2 * std::fabs(outerRadius);
  m.SetBounds(engine::Bounds({0, 0, 0}, {d, d, d}));
}
