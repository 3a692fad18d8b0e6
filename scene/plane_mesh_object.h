#pragma once
// A flat textured rectangle built in code: `region` (times `scale`) in local units, mapping the `uv`
// area of the texture, with vertex colours when exactly four are authored. It builds only when
// asked, and hands its mesh to the object's mesh filter (one is added when there is none).

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector3.h"
#include "engine/render/mesh.h"

class PlaneMeshObject : public engine::Component {
 public:
  engine::Rect region{-1, -1, 2, 2};
  engine::Rect uv{0, 0, 1, 1};
  engine::Vector3 scale{1, 1, 1};
  // Authored vertex colours; empty when none are set.
  std::vector<engine::Color> colors;

  // The first colour, or opaque white when none are set.
  engine::Color color() const;
  // Every authored colour becomes `c` when it differs from the current one (nothing happens without
  // authored colours); the mesh shows it after the next BuildMesh.
  void SetColor(engine::Color c);

  // Corners (xMin, yMin), (xMin, yMax), (xMax, yMin), (xMax, yMax) with the matching texture
  // coordinates, triangles (0, 1, 3) and (0, 3, 2).
  void BuildMesh();
  // The mesh of the last build; none before the first.
  const std::shared_ptr<engine::Mesh>& mesh() const { return mesh_; }

 private:
  std::shared_ptr<engine::Mesh> mesh_;
};
