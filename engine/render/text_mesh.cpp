/*
 * Sizes a text box in local units through TextLayout, shifts it so that its anchor lies on the
 * object's origin, and adds one text item with a window rectangle to the draw list. Bounds and
 * drawing share LocalRect, so they agree on the box. An empty text has no bounds and adds no item.
 */
#include "engine/render/text_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"

namespace engine {

TextMesh::TextMesh() = default;
TextMesh::TextMesh(std::string_view text) : text_(text) {}

Vector2 TextMesh::LocalSize() const { return TextLayout::Measure(text_, lineHeight(), lineSpacing_); }

Rect TextMesh::LocalRect() const {
  Vector2 size = LocalSize();
  Vector2 f = TextLayout::AnchorFraction(anchor_);
  // A 4 x 2 box anchored MiddleCenter becomes (-2, -1, 4, 2).
  return {-size.x * f.x, -size.y * f.y, size.x, size.y};
}

bool TextMesh::LocalBounds(Bounds& out) const {
  if (text_.empty()) return false;
  Rect r = LocalRect();
  out = Bounds({r.x + r.width / 2, r.y + r.height / 2, 0}, {r.width, r.height, 0});
  return true;
}

void TextMesh::Draw(const RenderContext& ctx) const {
  if (text_.empty()) return;
  Rect r = LocalRect();
  Vector2 a = ctx.ToWindow(ctx.localToWorld.MultiplyPoint3x4({r.xMin(), r.yMax(), 0}));
  Vector2 b = ctx.ToWindow(ctx.localToWorld.MultiplyPoint3x4({r.xMax(), r.yMin(), 0}));
  // The origin and a point one line above it are both taken to the window; their distance is the
  // font size there, so it follows the object's scale and the view.
  Vector2 top = ctx.ToWindow(ctx.localToWorld.MultiplyPoint3x4({0, 0, 0}));
  Vector2 up = ctx.ToWindow(ctx.localToWorld.MultiplyPoint3x4({0, lineHeight(), 0}));
  DrawItem& item = ctx.Add(DrawKind::Text);
  item.rect = Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
  item.fontSize = Vector2::Distance(top, up);
  item.color = color_;
  // Lines sit at the top of their box; the box already follows the anchor.
  static constexpr TextAnchor kUpper[3] = {TextAnchor::UpperLeft, TextAnchor::UpperCenter, TextAnchor::UpperRight};
  // Indexed by the alignment's value, so the table must keep the order Left, Center, Right.
  item.alignment = kUpper[static_cast<int>(alignment_)];
  item.text = ctx.list.Store(text_);
  item.font = ctx.list.Store(font_);
}

}  // namespace engine
