#pragma once
// Base of everything a camera draws: sprites, texts, meshes, particles, trails. It is drawn while it
// is enabled on an active object; cameras order renderers by depth (farther first), then by sorting
// order (higher on top). Subclasses say where they are (bounds) and append their draw items.

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/rect.h"
#include "engine/render/camera_view.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"

namespace engine {

// What a renderer needs to draw itself for one camera.
struct RenderContext {
  DrawList& list;
  const CameraView& view;
  int camera = 0;
  float screenHeight = 0;
  Matrix4x4 localToWorld;
  float depth = 0;
  int sortingOrder = 0;
  int sourceId = 0;
  TextSlice source;

  // A world point in window pixels (top-left origin).
  Vector2 ToWindow(Vector3 world) const {
    Vector3 s = view.WorldToScreen(world);
    return {s.x, screenHeight - s.y};
  }
  // A new item already tagged with this camera, object, order and depth.
  DrawItem& Add(DrawKind kind) const;
};

class Renderer : public Component {
 public:
  ~Renderer() override;
  void OnEnable() final;
  void OnDisable() final;

  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // World-space box around what it draws; a zero-size box at the object's position when it draws nothing.
  Bounds bounds() const;
  // The tint the game reads and writes (sprite colour, text colour, material colour).
  virtual Color color() const;
  virtual void SetColor(Color c);

  const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
  void SetSharedMaterial(std::shared_ptr<Material> m) {
    sharedMaterial_ = std::move(m);
    ownsMaterial_ = false;
  }
  // This renderer's own copy of its material, made on first use; others sharing the old one keep it.
  Material* material();

  // For the render walk: the world box (false when there is nothing to draw) and the draw items.
  virtual bool WorldBounds(const Matrix4x4& localToWorld, Bounds& out) const;
  virtual void Draw(const RenderContext& ctx) const = 0;

  // Enabled renderers on active objects, in no particular order.
  static const std::vector<Renderer*>& All();

 protected:
  Renderer() = default;
  // The box in local space; false when there is nothing to draw.
  virtual bool LocalBounds(Bounds& /*out*/) const { return false; }
  virtual void OnRendererEnabled() {}
  virtual void OnRendererDisabled() {}

 private:
  void Unlist();

  int sortingOrder_ = 0;
  int registryIndex_ = -1;
  bool ownsMaterial_ = false;
  std::shared_ptr<Material> sharedMaterial_;
};

}  // namespace engine
