/*
 * Records the object's path in LateUpdate and turns it into a band in Draw, with two window-space
 * vertices per point. Points are kept in world space, oldest first; both the removal at the cap
 * and the taper from tail to head rely on that order. With fewer than two points there are neither
 * bounds nor a mesh.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/time.h"

namespace engine {

void TrailRenderer::LateUpdate() {
  double now = Time::timeAsDouble();
  std::erase_if(points_, [&](const Point& p) { return now - p.time > time_; });
  // Expiry has already run, so a trail that stops emitting still fades away point by point.
  if (!emitting_) return;
  Vector3 here = transform().position();
  if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance_) {
    if (points_.size() >= kMaxPoints) points_.erase(points_.begin());
    // Reserving the full cap at once spares later reallocations; clearing the vector keeps its
    // capacity.
    if (points_.capacity() < kMaxPoints) points_.reserve(kMaxPoints);
    points_.push_back({here, now});
  }
}

Vector3 TrailRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? points_[index].position : Vector3{};
}

float TrailRenderer::currentWidth() const {
  return startWidth_ * widthMultiplier_ * std::fabs(transform().lossyScale().x);
}

// The stored points are already world positions, so the matrix is not needed.
bool TrailRenderer::WorldBounds(const Matrix4x4&, Bounds& out) const {
  if (points_.size() < 2) return false;
  out = Bounds(points_[0].position, Vector3::zero());
  for (const Point& p : points_) out.Encapsulate(p.position);
  out.Expand(currentWidth());
  return true;
}

void TrailRenderer::Draw(const RenderContext& ctx) const {
  size_t n = points_.size();
  if (n < 2) return;
  auto& verts = ctx.list.vertices();
  auto& indices = ctx.list.indices();
  uint32_t firstVertex = static_cast<uint32_t>(verts.size()), firstIndex = static_cast<uint32_t>(indices.size());
  float scale = std::fabs(transform().lossyScale().x);
  float ppu = ctx.view.PixelsPerUnit();
  // Point 0 is the oldest, the tail; the last point is the head at the start width. Each point is
  // taken to the window once and passed along as its neighbours' `prev` and `next`.
  Vector2 prev = ctx.ToWindow(points_[0].position), c = prev;
  for (size_t i = 0; i < n; ++i) {
    float t = n > 1 ? static_cast<float>(n - 1 - i) / static_cast<float>(n - 1) : 0;  // 0 at the head
    // For three points t runs 1, 0.5, 0. With the default widths of 1 and 0, and multiplier and
    // scale at 1, the half widths are 0, 0.25 and 0.5 units, times the pixels per unit.
    float half = (startWidth_ + (endWidth_ - startWidth_) * t) * widthMultiplier_ * scale * ppu / 2;
    Vector2 next = i + 1 < n ? ctx.ToWindow(points_[i + 1].position) : c;
    // An inner point takes its direction from the neighbours on both sides, which evens out the
    // bend. At the ends the point stands in for its missing neighbour.
    Vector2 dir = (next - prev).normalized();
    Vector2 side{-dir.y * half, dir.x * half};
    Color col = Color::LerpUnclamped(startColor_, endColor_, t);
    verts.push_back({c + side, {static_cast<float>(i) / (n - 1), 0}, col});
    verts.push_back({c - side, {static_cast<float>(i) / (n - 1), 1}, col});
    prev = c;
    c = next;
  }
  for (uint32_t i = 0; i + 1 < n; ++i) {
    // Indices count from this item's first vertex, not from the start of the shared list. Segment
    // 1 has a = 2 and yields the triangles 2, 3, 5 and 2, 5, 4.
    uint32_t a = 2 * i;
    indices.insert(indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
  }
  DrawItem& item = ctx.Add(DrawKind::Mesh);
  item.firstVertex = firstVertex;
  item.vertexCount = static_cast<uint32_t>(verts.size()) - firstVertex;
  item.firstIndex = firstIndex;
  item.indexCount = static_cast<uint32_t>(indices.size()) - firstIndex;
}

}  // namespace engine
