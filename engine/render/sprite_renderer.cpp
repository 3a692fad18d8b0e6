/*
 * Turns a named sprite into textured quads in window pixels. SetSprite() looks up the drawing once
 * and keeps a pointer into the catalogue, valid until the catalogue is reset. Sizes come from
 * LocalSize() and are placed around the anchor by LocalRect(); Draw() then emits one quad, or cuts
 * the area into slices or tiles. Every quad passes through EmitQuad(), which applies the object's
 * transform and the tint.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/nine_slice.h"
#include "engine/render/sprite_catalogue.h"

namespace engine {
namespace {

// Tiles drawn for one tiled sprite at most, so a huge area cannot flood the frame.
constexpr int kMaxTiles = 4096;

// Shared by every sprite until one asks for its own copy; renewed on reset so no tint leaks between worlds.
std::shared_ptr<Material>& SpriteMaterial() {
  static std::shared_ptr<Material> m = std::make_shared<Material>("Sprites-Default");
  return m;
}

const bool registered =
    (Engine::AddResetHook([] { SpriteMaterial() = std::make_shared<Material>("Sprites-Default"); }), true);

// The quad over x0..x1, y0..y1 sampling u0..u1, v0..v1.
SpriteRenderer::Quad QuadOf(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
  SpriteRenderer::Quad q;
  q.positions = {Vector3{x0, y0, 0}, Vector3{x1, y0, 0}, Vector3{x0, y1, 0}, Vector3{x1, y1, 0}};
  q.uvs = {Vector2{u0, v0}, Vector2{u1, v0}, Vector2{u0, v1}, Vector2{u1, v1}};
  return q;
}

}  // namespace

SpriteRenderer::SpriteRenderer() {
  (void)registered;
  SetSharedMaterial(SpriteMaterial());
}

SpriteRenderer::SpriteRenderer(std::string_view spriteName) : SpriteRenderer() { SetSprite(spriteName); }

void SpriteRenderer::SetSprite(std::string_view name) {
  spriteName_ = std::string(name);
  // An empty name clears the sprite without a lookup, so it draws nothing and logs no warning.
  drawing_ = name.empty() ? nullptr : &SpriteCatalogue::Resolve(name);
}

void SpriteRenderer::SetSprite(std::string_view collection, std::string_view name) {
  collection_ = std::string(collection);
  SetSprite(name);
}

Vector2 SpriteRenderer::dimensions() const {
  // One positive component is enough for the stored pair to be used whole; the other is not filled
  // in from the drawing.
  if (dimensions_.x > 0 || dimensions_.y > 0 || !drawing_) return dimensions_;
  return drawing_->size;
}

Vector2 SpriteRenderer::LocalSize() const {
  if (!drawing_) return {};
  // Simple mode ignores custom dimensions. A 64-pixel side at 48 pixels per unit and scale 1 gives
  // about 1.33 units; a negative scale gives a negative size, which the callers have to handle.
  Vector2 px = mode_ == SpriteDrawMode::Simple ? drawing_->size : dimensions();
  float ppu = drawing_->pixelsPerUnit > 0 ? drawing_->pixelsPerUnit : 1;
  return {px.x / ppu * scale_.x, px.y / ppu * scale_.y};
}

Rect SpriteRenderer::LocalRect() const {
  Vector2 size = LocalSize();
  // The anchor's number encodes a 3 x 3 grid, column in the remainder and row in the quotient,
  // counted from the bottom left. Value 5 gives fx = 1 and fy = 0.5, so a 2 x 1 sprite starts at
  // (-2, -0.5), with its right edge's middle on the origin.
  int a = static_cast<int>(anchor_);
  float fx = (a % 3) * 0.5f, fy = (a / 3) * 0.5f;
  return {-size.x * fx, -size.y * fy, size.x, size.y};
}

bool SpriteRenderer::LocalBounds(Bounds& out) const {
  if (!drawing_) return false;
  Rect r = LocalRect();
  // The centre comes out right even for a negative width or height, but the box size needs the
  // absolute value.
  out = Bounds({r.x + r.width / 2, r.y + r.height / 2, 0}, {std::fabs(r.width), std::fabs(r.height), 0});
  return true;
}

void SpriteRenderer::BuildQuad(Quad& q) const {
  Rect r = LocalRect();
  // Flipping swaps the texture coordinates and leaves the corners in place, so the sprite covers
  // the same area.
  float u0 = flipX_ ? 1.f : 0.f, u1 = 1 - u0, v0 = flipY_ ? 1.f : 0.f, v1 = 1 - v0;
  q = QuadOf(r.xMin(), r.yMin(), r.xMax(), r.yMax(), u0, v0, u1, v1);
}

void SpriteRenderer::EmitQuad(const RenderContext& ctx, const Quad& q) const {
  DrawItem& item = ctx.Add(DrawKind::Quad);
  item.sprite = drawing_;
  item.color = color_;
  for (int i = 0; i < 4; ++i) {
    // Each corner is transformed by itself, so a rotated object yields a rotated quad, not an
    // upright box.
    item.corners[i] = ctx.ToWindow(ctx.localToWorld.MultiplyPoint3x4(q.positions[i]));
    item.uvs[i] = q.uvs[i];
  }
}

void SpriteRenderer::Draw(const RenderContext& ctx) const {
  if (!drawing_) return;
  switch (mode_) {
    case SpriteDrawMode::Simple: {
      Quad q;
      BuildQuad(q);
      EmitQuad(ctx, q);
      break;
    }
    case SpriteDrawMode::Sliced: DrawSliced(ctx); break;
    case SpriteDrawMode::Tiled: DrawTiled(ctx); break;
  }
}

void SpriteRenderer::EmitPiece(const RenderContext& ctx, const Rect& area, Quad piece) const {
  // The pieces are laid out over the sprite's area as if its scale were positive; a negative scale
  // mirrors them inside that area, as it mirrors a simple sprite.
  const float mx = area.xMin() + area.xMax(), my = area.yMin() + area.yMax();
  // With an area from -3 to 0, a piece from -3 to -2 moves to 0 to -1: it changes sides and its
  // corners swap, which mirrors its picture as well.
  for (Vector3& p : piece.positions) {
    if (scale_.x < 0) p.x = mx - p.x;
    if (scale_.y < 0) p.y = my - p.y;
  }
  EmitQuad(ctx, piece);
}

Rect SpriteRenderer::LocalArea() const {
  Rect r = LocalRect();
  return Rect::MinMaxRect(std::min(r.xMin(), r.xMax()), std::min(r.yMin(), r.yMax()), std::max(r.xMin(), r.xMax()),
                          std::max(r.yMin(), r.yMax()));
}

void SpriteRenderer::DrawSliced(const RenderContext& ctx) const {
  const SpriteDrawing& d = *drawing_;
  Rect r = LocalArea();
  float ppu = d.pixelsPerUnit > 0 ? d.pixelsPerUnit : 1;
  // Absolute scales match the positive area from LocalArea(); EmitPiece() applies the sign later.
  // A 12-pixel border at 48 pixels per unit and scale -2 is 0.5 units wide.
  float sx = std::fabs(scale_.x), sy = std::fabs(scale_.y);
  // Borders in local units.
  NineSlice s(d, r, d.borderLeft / ppu * sx, d.borderRight / ppu * sx, d.borderBottom / ppu * sy,
              d.borderTop / ppu * sy);
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (s.Empty(i, j)) continue;
      float u0 = s.us[i], u1 = s.us[i + 1], v0 = s.vs[j], v1 = s.vs[j + 1];
      if (flipX_) u0 = 1 - u0, u1 = 1 - u1;
      if (flipY_) v0 = 1 - v0, v1 = 1 - v1;
      EmitPiece(ctx, r, QuadOf(s.xs[i], s.ys[j], s.xs[i + 1], s.ys[j + 1], u0, v0, u1, v1));
    }
}

void SpriteRenderer::DrawTiled(const RenderContext& ctx) const {
  const SpriteDrawing& d = *drawing_;
  Rect r = LocalArea();
  float ppu = d.pixelsPerUnit > 0 ? d.pixelsPerUnit : 1;
  float tw = d.size.x / ppu * std::fabs(scale_.x), th = d.size.y / ppu * std::fabs(scale_.y);
  float w = r.width, h = r.height;
  // Must precede the divisions below; an empty tile or area draws nothing.
  if (tw <= 0 || th <= 0 || w <= 0 || h <= 0) return;
  // The small slack stops rounding noise from adding a sliver: a ratio of 3.00001 still gives 3
  // tiles, while 2.5 gives 3 with the last one cut.
  int nx = static_cast<int>(std::ceil(w / tw - 1e-4f)), ny = static_cast<int>(std::ceil(h / th - 1e-4f));
  if (static_cast<long>(nx) * ny > kMaxTiles) {
    // Coarser tiles keep the look of the area without flooding the list.
    float k = std::sqrt(static_cast<float>(nx) * ny / kMaxTiles);
    tw *= k;
    th *= k;
    nx = static_cast<int>(std::ceil(w / tw - 1e-4f));
    ny = static_cast<int>(std::ceil(h / th - 1e-4f));
  }
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      float x0 = r.xMin() + i * tw, y0 = r.yMin() + j * th;
      float x1 = std::min(x0 + tw, r.xMin() + w), y1 = std::min(y0 + th, r.yMin() + h);
      // A tile cut at the area's edge samples just the matching part of the picture, so it is
      // cropped and not squeezed. Half a tile gives u1 = 0.5, and flipped it runs from 1 down to
      // 0.5.
      float u1 = (x1 - x0) / tw, v1 = (y1 - y0) / th;
      float ua = 0, ub = u1, va = 0, vb = v1;
      if (flipX_) ua = 1, ub = 1 - u1;
      if (flipY_) va = 1, vb = 1 - v1;
      EmitPiece(ctx, r, QuadOf(x0, y0, x1, y1, ua, va, ub, vb));
    }
}

}  // namespace engine
