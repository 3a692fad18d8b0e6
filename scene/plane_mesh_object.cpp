/*
 * Turns the public fields into a four-vertex quad when asked. Nothing here watches the fields, so
 * a change to region, uv or scale waits for the next build.
 */
#include "scene/plane_mesh_object.h"

#include "scene/built_mesh.h"

engine::Color PlaneMeshObject::color() const { return colors.empty() ? engine::Color::white() : colors.front(); }

void PlaneMeshObject::SetColor(engine::Color c) {
  if (colors.empty() || c == color()) return;
  for (engine::Color& each : colors) each = c;
}

void PlaneMeshObject::BuildMesh() {
  engine::Mesh& m = PrepareBuiltMesh(*this, mesh_);
  const float x0 = region.xMin() * scale.x, x1 = region.xMax() * scale.x;
  const float y0 = region.yMin() * scale.y, y1 = region.yMax() * scale.y;
  m.SetVertices({{x0, y0, 0}, {x0, y1, 0}, {x1, y0, 0}, {x1, y1, 0}});
  m.SetUV({{uv.xMin(), uv.yMin()}, {uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMin()}, {uv.xMax(), uv.yMax()}});
  m.SetTriangles({0, 1, 3, 0, 3, 2});
  // Colours pair one to one with the four vertices; three, say, leave the mesh without any.
  if (colors.size() == 4) m.SetColors(colors);
  m.RecalculateBounds();
  m.RecalculateNormals();
}
