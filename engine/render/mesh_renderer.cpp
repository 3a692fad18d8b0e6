/*
 * Turns the mesh held by the object's mesh filter into a single draw item. Draw appends the mesh's
 * vertices, moved to window positions, and its triangle indices to the draw list's shared arrays,
 * then adds an item naming the stretch it wrote. Without a filter, a mesh or vertices there are no
 * bounds and nothing is drawn.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/game_object.h"
#include "engine/render/mesh_filter.h"

namespace engine {

const Mesh* MeshRenderer::DrawnMesh() const {
  MeshFilter* f = gameObject()->GetComponent<MeshFilter>();
  return f && f->sharedMesh() ? f->sharedMesh().get() : nullptr;
}

bool MeshRenderer::LocalBounds(Bounds& out) const {
  const Mesh* m = DrawnMesh();
  if (!m || m->vertexCount() == 0) return false;
  out = m->bounds();
  return true;
}

void MeshRenderer::Draw(const RenderContext& ctx) const {
  const Mesh* m = DrawnMesh();
  if (!m || m->vertexCount() == 0) return;
  auto& verts = ctx.list.vertices();
  auto& indices = ctx.list.indices();
  // Other items may already have data in these arrays, so their sizes before appending mark where
  // this mesh's stretch begins.
  uint32_t firstVertex = static_cast<uint32_t>(verts.size()), firstIndex = static_cast<uint32_t>(indices.size());
  Color tint = color();
  const auto& v = m->vertices();
  const auto& uv = m->uv();
  const auto& col = m->colors();
  for (size_t i = 0; i < v.size(); ++i) {
    DrawVertex dv;
    dv.position = ctx.ToWindow(ctx.localToWorld.MultiplyPoint3x4(v[i]));
    // UV and colour arrays may be shorter than the vertex array: the missing entries become (0, 0)
    // and white.
    dv.uv = i < uv.size() ? uv[i] : Vector2{};
    dv.color = (i < col.size() ? col[i] : Color::white()) * tint;
    verts.push_back(dv);
  }
  int n = m->vertexCount();
  for (int s = 0; s < m->subMeshCount(); ++s) {
    const auto& tris = m->GetTriangles(s);
    // Leftover indices that make no full triangle are skipped: 7 indices give two triangles.
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
      int a = tris[t], b = tris[t + 1], c = tris[t + 2];
      if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;  // a bad index drops its triangle
      // Indices stay relative to the mesh's own first vertex; firstVertex in the item carries the
      // offset.
      indices.push_back(static_cast<uint32_t>(a));
      indices.push_back(static_cast<uint32_t>(b));
      indices.push_back(static_cast<uint32_t>(c));
    }
  }
  DrawItem& item = ctx.Add(DrawKind::Mesh);
  item.color = Color::white();  // already in the vertex colours
  if (const auto& mat = sharedMaterial()) item.texture = mat->mainTexture();
  item.firstVertex = firstVertex;
  item.vertexCount = static_cast<uint32_t>(verts.size()) - firstVertex;
  item.firstIndex = firstIndex;
  item.indexCount = static_cast<uint32_t>(indices.size()) - firstIndex;
}

}  // namespace engine
