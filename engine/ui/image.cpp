#include "engine/ui/image.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/render/sprite_catalogue.h"
#include "engine/ui/canvas_layout.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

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
  if (!sprite_ || type_ == Type::Simple) {
    if (sprite_ && preserveAspect_ && sprite_->size.x > 0 && sprite_->size.y > 0 && r.width > 0 && r.height > 0) {
      float aspect = sprite_->size.x / sprite_->size.y;
      float w = std::min(r.width, r.height * aspect), h = w / aspect;
      r = {r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
    }
    DrawItem& item = NewItem(list, DrawKind::Quad, e, windowHeight);
    item.sprite = sprite_;
    PutQuad(item, e, f, windowHeight, r, {0, 0}, {1, 1});
    return;
  }
  const SpriteDrawing& d = *sprite_;
  float bl = d.borderLeft, br = d.borderRight, bb = d.borderBottom, bt = d.borderTop;
  if (bl + br > r.width && bl + br > 0) {
    float k = std::max(0.0f, r.width) / (bl + br);
    bl *= k;
    br *= k;
  }
  if (bb + bt > r.height && bb + bt > 0) {
    float k = std::max(0.0f, r.height) / (bb + bt);
    bb *= k;
    bt *= k;
  }
  float xs[4] = {r.xMin(), r.xMin() + bl, r.xMax() - br, r.xMax()};
  float ys[4] = {r.yMin(), r.yMin() + bb, r.yMax() - bt, r.yMax()};
  float us[4] = {0, d.size.x > 0 ? d.borderLeft / d.size.x : 0, d.size.x > 0 ? 1 - d.borderRight / d.size.x : 1, 1};
  float vs[4] = {0, d.size.y > 0 ? d.borderBottom / d.size.y : 0, d.size.y > 0 ? 1 - d.borderTop / d.size.y : 1, 1};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
      DrawItem& item = NewItem(list, DrawKind::Quad, e, windowHeight);
      item.sprite = sprite_;
      PutQuad(item, e, f, windowHeight, Rect::MinMaxRect(xs[i], ys[j], xs[i + 1], ys[j + 1]), {us[i], vs[j]},
              {us[i + 1], vs[j + 1]});
    }
}

}  // namespace engine
