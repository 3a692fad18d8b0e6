#pragma once
// Draws the mesh of the object's mesh filter, its vertex colours tinted by the material's colour and
// textured by the material's main texture when it has one.

#include "engine/render/renderer.h"

namespace engine {

class Mesh;
class MeshFilter;

class MeshRenderer : public Renderer {
 public:
  MeshRenderer() = default;
  void Draw(const RenderContext& ctx) const override;

 protected:
  bool LocalBounds(Bounds& out) const override;

 private:
  const Mesh* DrawnMesh() const;
};

}  // namespace engine
