/*
 * Turns a placed canvas element into textured or plain quads. Emit picks the rectangle, either
 * whole, fitted to the sprite's proportions or cut into nine slices, and PutQuad maps each piece
 * to window pixels and texture coordinates.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/render/nine_slice.h"
#include "engine/render/sprite_catalogue.h"
#include "engine/ui/canvas_layout.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Corners and uvs share one order: lower left, lower right, upper left, upper right. Changing one
// without the other would twist the picture.
void PutQuad(DrawItem& item, const UiElement& e, const CanvasFrame& f, float windowHeight, Rect local,
             Vector2 uv0, Vector2 uv1) {
  Vector2 pts[4] = {{local.xMin(), local.yMin()}, {local.xMax(), local.yMin()}, {local.xMin(), local.yMax()},
                    {local.xMax(), local.yMax()}};
  for (int i = 0; i < 4; ++i) {
    Vector2 s = f.ToScreen(e.space.ToRoot(pts[i]));
    item.corners[i] = {s.x, windowHeight - s.y};
  }
  item.uvs = {Vector2{uv0.x, uv0.y}, Vector2{uv1.x, uv0.y}, Vector2{uv0.x, uv1.y}, Vector2{uv1.x, uv1.y}};
}

}  // namespace

void Image::SetSprite(std::string_view name) {
  spriteName_ = std::string(name);
  sprite_ = name.empty() ? nullptr : &SpriteCatalogue::Resolve(name);
}

// Goes through the anchors-aware setter, so the size comes out right on a stretched element too.
void Image::SetNativeSize() {
  if (!sprite_) return;
  if (auto* rt = gameObject()->GetComponent<RectTransform>()) {
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite_->size.x);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite_->size.y);
  }
}

void Image::Emit(DrawList& list, const UiElement& e, float windowHeight) const {
  const CanvasFrame& f = *e.frame;
  Rect r = e.space.rect;
  // An image without a sprite takes this branch even when its type is Sliced, which is why the
  // code below can dereference sprite_.
  if (!sprite_ || type_ == Type::Simple) {
    if (sprite_ && preserveAspect_ && sprite_->size.x > 0 && sprite_->size.y > 0 && r.width > 0 && r.height > 0) {
      float aspect = sprite_->size.x / sprite_->size.y;
      // Takes the largest size that fits, then centres it. A 200x100 sprite in a 100x100 rectangle
      // has aspect 2, so w = min(100, 200) = 100, h = 50, and y moves up by 25.
      float w = std::min(r.width, r.height * aspect), h = w / aspect;
      r = {r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
    }
    DrawItem& item = NewItem(list, DrawKind::Quad, e, windowHeight);
    item.sprite = sprite_;
    PutQuad(item, e, f, windowHeight, r, {0, 0}, {1, 1});
    return;
  }
  NineSlice s(*sprite_, r, sprite_->borderLeft, sprite_->borderRight, sprite_->borderBottom, sprite_->borderTop);
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      // Slices without area add no item, so a sliced image emits at most nine quads.
      if (s.Empty(i, j)) continue;
      DrawItem& item = NewItem(list, DrawKind::Quad, e, windowHeight);
      item.sprite = sprite_;
      PutQuad(item, e, f, windowHeight, Rect::MinMaxRect(s.xs[i], s.ys[j], s.xs[i + 1], s.ys[j + 1]),
              {s.us[i], s.vs[j]}, {s.us[i + 1], s.vs[j + 1]});
    }
}

}  // namespace engine
