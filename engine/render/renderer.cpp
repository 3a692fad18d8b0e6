/*
 * Tracks the enabled renderers in one shared list and gives subclasses default bounds, tint and
 * material handling. OnEnable() appends a renderer and stores its slot, and Unlist() removes it by
 * that slot. All() exposes the live list, so enabling or disabling during a walk changes what is
 * being walked.
 */
#include "engine/render/renderer.h"

#include "engine/engine.h"
#include "engine/game_object.h"

namespace engine {
namespace {

std::vector<Renderer*>& Registry() {
  static std::vector<Renderer*> renderers;
  return renderers;
}

const bool registered = (Engine::AddResetHook([] { Registry().clear(); }), true);

}  // namespace

DrawItem& RenderContext::Add(DrawKind kind) const {
  DrawItem& item = list.Add(kind, DrawPass::Camera);
  item.camera = camera;
  item.sourceId = sourceId;
  item.source = source;
  item.sortingOrder = sortingOrder;
  item.depth = depth;
  return item;
}

Renderer::~Renderer() { Unlist(); }

void Renderer::OnEnable() {
  (void)registered;
  if (registryIndex_ < 0) {
    registryIndex_ = static_cast<int>(Registry().size());
    Registry().push_back(this);
  }
  OnRendererEnabled();
}

void Renderer::OnDisable() {
  Unlist();
  OnRendererDisabled();
}

void Renderer::Unlist() {
  if (registryIndex_ < 0) return;
  auto& r = Registry();
  // A reset clears the list while this index stays set, so the slot is checked before use. The
  // last entry then fills the gap: removing A from [A, B, C] leaves [C, B], with C's index set to
  // 0.
  if (registryIndex_ < static_cast<int>(r.size()) && r[registryIndex_] == this) {
    r[registryIndex_] = r.back();
    r[registryIndex_]->registryIndex_ = registryIndex_;
    r.pop_back();
  }
  registryIndex_ = -1;
}

const std::vector<Renderer*>& Renderer::All() { return Registry(); }

Bounds Renderer::bounds() const {
  Matrix4x4 m = transform().localToWorldMatrix();
  Bounds b;
  if (!WorldBounds(m, b)) return Bounds(m.GetPosition(), Vector3::zero());
  return b;
}

bool Renderer::WorldBounds(const Matrix4x4& m, Bounds& out) const {
  Bounds local;
  if (!LocalBounds(local)) return false;
  out = TransformBounds(m, local);
  return true;
}

Color Renderer::color() const { return sharedMaterial_ ? sharedMaterial_->color() : Color::white(); }

void Renderer::SetColor(Color c) { material()->SetColor(c); }

Material* Renderer::material() {
  // One copy is made per shared material: SetSharedMaterial() clears the flag, so the next call
  // here copies again.
  if (!ownsMaterial_) {
    sharedMaterial_ = sharedMaterial_ ? std::make_shared<Material>(*sharedMaterial_) : std::make_shared<Material>();
    ownsMaterial_ = true;
  }
  return sharedMaterial_.get();
}

}  // namespace engine
