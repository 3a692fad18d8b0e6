/*
 * Keeps geometry as per-vertex arrays plus one index list per sub-mesh, and derives bounds and
 * normals from them. Setting vertices refreshes the bounds but not the normals, which need their
 * own call once vertices and triangles are in place. The setters do not check that array lengths
 * or indices match the vertices.
 */
#include "engine/render/mesh.h"

#include "engine/log.h"

namespace engine {

void Mesh::SetVertices(std::vector<Vector3> v) {
  vertices_ = std::move(v);
  RecalculateBounds();
}

std::vector<int> Mesh::triangles() const {
  std::vector<int> all;
  for (const auto& s : subMeshes_) all.insert(all.end(), s.begin(), s.end());
  return all;
}

void Mesh::SetTriangles(std::vector<int> indices) {
  subMeshes_.assign(1, std::move(indices));
}

// Growing adds empty sub-meshes, shrinking drops the last ones with their triangles, and 0 or less
// gives one.
void Mesh::SetSubMeshCount(int count) { subMeshes_.resize(count < 1 ? 1 : count); }

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
  // Static, so the reference returned for a missing sub-mesh stays valid.
  static const std::vector<int> none;
  return subMesh >= 0 && subMesh < subMeshCount() ? subMeshes_[subMesh] : none;
}

void Mesh::SetTriangles(std::vector<int> indices, int subMesh) {
  if (subMesh < 0 || subMesh >= subMeshCount()) {
    Log::Error("Mesh.SetTriangles: sub-mesh " + std::to_string(subMesh) + " out of range");
    return;
  }
  subMeshes_[subMesh] = std::move(indices);
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  // Starting from the first vertex keeps the origin out of the box when the mesh lies away from
  // it.
  Bounds b(vertices_[0], Vector3::zero());
  for (const Vector3& v : vertices_) b.Encapsulate(v);
  bounds_ = b;
}

void Mesh::RecalculateNormals() {
  normals_.assign(vertices_.size(), Vector3::zero());
  int n = vertexCount();
  for (const auto& s : subMeshes_)
    for (size_t t = 0; t + 2 < s.size(); t += 3) {
      int a = s[t], b = s[t + 1], c = s[t + 2];
      if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
      // Left unnormalised: its length is twice the triangle's area, so larger faces weigh more in
      // a shared vertex's normal.
      Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
      normals_[a] += face;
      normals_[b] += face;
      normals_[c] += face;
    }
  for (Vector3& v : normals_) v = v.normalized();
}

void Mesh::Clear() {
  vertices_.clear();
  uv_.clear();
  colors_.clear();
  normals_.clear();
  tangents_.clear();
  subMeshes_.assign(1, {});
  bounds_ = Bounds();
}

// Gathers into locals first, so a part may refer to this mesh itself. When any part has an
// attribute, vertices without it get a default, which keeps the arrays as long as the vertex list.
// Tangents are not carried over.
void Mesh::CombineMeshes(const std::vector<CombineInstance>& parts, bool mergeSubMeshes, bool useMatrices) {
  std::vector<Vector3> verts, normals;
  std::vector<Vector2> uvs;
  std::vector<Color> colors;
  std::vector<std::vector<int>> subs;
  bool anyUv = false, anyColor = false, anyNormal = false;
  for (const auto& p : parts)
    if (p.mesh) {
      anyUv |= !p.mesh->uv_.empty();
      anyColor |= !p.mesh->colors_.empty();
      anyNormal |= !p.mesh->normals_.empty();
    }
  if (mergeSubMeshes) subs.emplace_back();
  for (const auto& p : parts) {
    if (!p.mesh) continue;
    const Mesh& m = *p.mesh;
    // Indices shift by the vertices already gathered: after a part of 4 vertices, index 2 of the
    // next becomes 6.
    int base = static_cast<int>(verts.size());
    for (size_t i = 0; i < m.vertices_.size(); ++i) {
      verts.push_back(useMatrices ? p.transform.MultiplyPoint3x4(m.vertices_[i]) : m.vertices_[i]);
      if (anyUv) uvs.push_back(i < m.uv_.size() ? m.uv_[i] : Vector2{});
      if (anyColor) colors.push_back(i < m.colors_.size() ? m.colors_[i] : Color::white());
      if (anyNormal) {
        Vector3 nrm = i < m.normals_.size() ? m.normals_[i] : Vector3::back();
        normals.push_back(useMatrices ? p.transform.MultiplyVector(nrm).normalized() : nrm);
      }
    }
    if (!mergeSubMeshes) subs.emplace_back();
    for (int idx : m.GetTriangles(p.subMeshIndex)) subs.back().push_back(idx + base);
  }
  Clear();
  vertices_ = std::move(verts);
  uv_ = std::move(uvs);
  colors_ = std::move(colors);
  normals_ = std::move(normals);
  subMeshes_ = subs.empty() ? std::vector<std::vector<int>>(1) : std::move(subs);
  RecalculateBounds();
}

}  // namespace engine
