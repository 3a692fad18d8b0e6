#pragma once
// Holds the mesh a mesh renderer on the same object draws.

#include <memory>

#include "engine/component.h"
#include "engine/render/mesh.h"

namespace engine {

class MeshFilter : public Component {
 public:
  MeshFilter() = default;
  explicit MeshFilter(std::shared_ptr<Mesh> mesh) : mesh_(std::move(mesh)) {}

  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
  // This filter's own mesh: a fresh one when there is none, a copy when others share it.
  Mesh* mesh() {
    if (!mesh_) mesh_ = std::make_shared<Mesh>();
    else if (mesh_.use_count() > 1) mesh_ = std::make_shared<Mesh>(*mesh_);
    return mesh_.get();
  }
  void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
