#pragma once
// Geometry built in code: vertices, texture coordinates, vertex colours, normals, tangents and
// triangle lists (sub-meshes). Setting the vertices recalculates the bounds, as the engines do.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {

class Mesh;

struct CombineInstance {
  std::shared_ptr<const Mesh> mesh;
  int subMeshIndex = 0;
  Matrix4x4 transform;
};

class Mesh {
 public:
  explicit Mesh(std::string name = "") : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  const std::vector<Vector3>& vertices() const { return vertices_; }
  void SetVertices(std::vector<Vector3> v);
  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  const std::vector<Vector2>& uv() const { return uv_; }
  void SetUV(std::vector<Vector2> uv) { uv_ = std::move(uv); }
  const std::vector<Color>& colors() const { return colors_; }
  void SetColors(std::vector<Color> c) { colors_ = std::move(c); }
  const std::vector<Vector3>& normals() const { return normals_; }
  void SetNormals(std::vector<Vector3> n) { normals_ = std::move(n); }
  const std::vector<Vector4>& tangents() const { return tangents_; }
  void SetTangents(std::vector<Vector4> t) { tangents_ = std::move(t); }

  // Every sub-mesh's triangles in order; setting them leaves one sub-mesh.
  std::vector<int> triangles() const;
  void SetTriangles(std::vector<int> indices);
  int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  void SetSubMeshCount(int count);
  const std::vector<int>& GetTriangles(int subMesh) const;
  // Refused with an error when the sub-mesh does not exist.
  void SetTriangles(std::vector<int> indices, int subMesh);

  const Bounds& bounds() const { return bounds_; }
  void SetBounds(const Bounds& b) { bounds_ = b; }
  void RecalculateBounds();
  // Face normals averaged per vertex.
  void RecalculateNormals();
  void Clear();

  // Replaces this mesh with the combination; vertices go through each instance's matrix when asked,
  // and all triangles land in one sub-mesh when merged, else one sub-mesh per instance.
  void CombineMeshes(const std::vector<CombineInstance>& parts, bool mergeSubMeshes = true, bool useMatrices = true);

 private:
  std::string name_;
  std::vector<Vector3> vertices_;
  std::vector<Vector2> uv_;
  std::vector<Color> colors_;
  std::vector<Vector3> normals_;
  std::vector<Vector4> tangents_;
  std::vector<std::vector<int>> subMeshes_{1};
  Bounds bounds_;
};

}  // namespace engine
