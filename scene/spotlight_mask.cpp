/*
 * Keeps the plane's mesh in step with the spot. LateUpdate compares a snapshot of both placements
 * with the one last built from and calls Rebuild when they differ. Rebuild works out the rim in
 * the spotlight's own space, and ToPlane converts it, because the mesh is drawn through the
 * plane's transform.
 */
#include "scene/spotlight_mask.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "scene/gui_scene_spotlight.h"

using engine::Vector3;

namespace {

// Plane-local point of a point in the spotlight's own space.
Vector3 ToPlane(Vector3 p, Vector3 planePosition, Vector3 planeScale) {
  // Only position and scale are undone, so the plane must not be rotated. A zero scale gives 0
  // instead of a division by zero.
  auto axis = [](float v, float origin, float scale) { return scale != 0 ? (v - origin) / scale : 0.0f; };
  return {axis(p.x, planePosition.x, planeScale.x), axis(p.y, planePosition.y, planeScale.y), 0};
}

}  // namespace

SpotlightMask::Placement SpotlightMask::Current() const {
  Placement p;
  const engine::Transform& plane = transform();
  p.planePosition = plane.localPosition();
  p.planeScale = plane.localScale();
  if (engine::GameObject* spot = GUISceneSpotlight::spot()) {
    const engine::Transform& t = spot->transform();
    p.position = t.localPosition();
    p.rotation = t.localRotation();
    p.scale = t.localScale();
    if (auto* filter = spot->GetComponent<engine::MeshFilter>()) p.hole = filter->sharedMesh().get();
  }
  return p;
}

void SpotlightMask::LateUpdate() {
  // The hole is compared by mesh address, so editing the same mesh in place does not trigger a
  // rebuild.
  if (everBuilt_ && Current() == built_) return;
  Rebuild();
}

void SpotlightMask::Rebuild() {
  auto* filter = gameObject()->GetComponent<engine::MeshFilter>();
  // Returning before built_ is set lets the next LateUpdate try again.
  if (!filter) return;
  const Placement p = Current();
  built_ = p;
  everBuilt_ = true;
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  // The centre vertex is not part of the rim: 49 vertices give 48 rim points.
  const int rim = p.hole ? p.hole->vertexCount() - 1 : 0;
  if (rim < 3) {
    // No hole to cut: the whole plane.
    vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    triangles = {0, 1, 2, 0, 2, 3};
  } else {
    // Far enough out that the pushed-out rim, even between two of its points, lies past the view.
    const float reach = 2 * std::sqrt(p.planeScale.x * p.planeScale.x + p.planeScale.y * p.planeScale.y);
    const std::vector<Vector3>& fan = p.hole->vertices();
    vertices.resize(static_cast<size_t>(2 * rim));
    for (int j = 0; j < rim; ++j) {
      const Vector3 v = fan[static_cast<size_t>(j + 1)];
      const Vector3 edge = p.position + p.rotation * Vector3{v.x * p.scale.x, v.y * p.scale.y, 0};
      // The direction leaves out the scale, so it still points outward when the spot has shrunk to
      // zero and the inner rim is a single point.
      const Vector3 out = (p.rotation * Vector3{v.x, v.y, 0}).normalized();
      vertices[static_cast<size_t>(j)] = ToPlane(edge, p.planePosition, p.planeScale);
      vertices[static_cast<size_t>(rim + j)] = ToPlane(edge + out * reach, p.planePosition, p.planeScale);
    }
    triangles.reserve(static_cast<size_t>(6 * rim));
    for (int j = 0; j < rim; ++j) {
      // Wraps the last point to the first to close the band: with rim 4, j = 3 gives (3, 7, 4) and
      // (3, 4, 0).
      const int next = (j + 1) % rim;
      triangles.insert(triangles.end(), {j, rim + j, rim + next, j, rim + next, next});
    }
  }
  engine::Mesh* mesh = filter->mesh();
  // Old indices are dropped first, as they could point past a shorter vertex list.
  mesh->SetTriangles({});
  mesh->SetVertices(std::move(vertices));
  mesh->SetTriangles(std::move(triangles));
}
