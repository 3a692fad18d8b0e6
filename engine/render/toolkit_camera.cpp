/*
 * Computes the visible world rectangle by dividing the target's pixel size by an auto-scale factor
 * and by the pixels per world unit. The settings come through settings(), which may be another
 * camera's, while the target size is this camera's own. The result is not cached.
 */
#include "engine/render/toolkit_camera.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/log.h"

namespace engine {

ToolkitCamera::~ToolkitCamera() = default;

ToolkitCamera& ToolkitCamera::settings() {
  // Follows a single link: if the source inherits too, its own stored values still apply here.
  ToolkitCamera* from = inherit_.get();
  return from ? *from : *this;
}

const ToolkitCamera& ToolkitCamera::settings() const {
  const ToolkitCamera* from = inherit_.get();
  return from ? *from : *this;
}

// The walk covers the whole chain, so loops through other cameras are caught as well as a direct
// one. Since such links are refused, chains stay free of loops and the walk ends. Null skips it
// and stops inheriting.
void ToolkitCamera::SetInheritSettings(ToolkitCamera* from) {
  // Inheritance is one level deep, as the toolkit does it; a chain back to this camera is refused.
  for (ToolkitCamera* c = from; c; c = c->inherit_.get())
    if (c == this) {
      Log::Error("ToolkitCamera: '" + gameObject()->name() + "' cannot inherit settings from itself");
      return;
    }
  inherit_ = from;
}

Vector2 ToolkitCamera::targetResolution() const {
  Rect p = pixelRect();
  return {p.width, p.height};
}

Rect ToolkitCamera::ScreenExtents() const {
  const ToolkitCamera& s = settings();
  Vector2 target = targetResolution();
  float nw = s.native_.x > 0 ? s.native_.x : 1, nh = s.native_.y > 0 ? s.native_.y : 1;
  float sx = 1, sy = 1;
  switch (s.autoScale_) {
    case AutoScaleMode::None: break;
    case AutoScaleMode::StretchToFit: sx = target.x / nw; sy = target.y / nh; break;
    case AutoScaleMode::FitWidth: sx = sy = target.x / nw; break;
    case AutoScaleMode::FitHeight: sx = sy = target.y / nh; break;
    // A native 640 x 960 on a 1280 x 1440 target gives factors 2 and 1.5; the smaller wins, and at
    // 48 pixels per unit the view is about 17.8 x 20 units.
    case AutoScaleMode::FitVisible: sx = sy = std::min(target.x / nw, target.y / nh); break;
  }
  // Written as a negation so that NaN is caught too. An empty target gives a factor of 0, which
  // would otherwise become a divisor.
  if (!(sx > 0)) sx = 1;
  if (!(sy > 0)) sy = 1;
  float w = target.x / sx / s.pixelsPerMeter_, h = target.y / sy / s.pixelsPerMeter_;
  if (s.origin_ == OrthographicOrigin::BottomLeft) return {0, 0, w, h};
  return {-w / 2, -h / 2, w, h};
}

Rect ToolkitCamera::NativeScreenExtents() const {
  const ToolkitCamera& s = settings();
  float w = s.native_.x / s.pixelsPerMeter_, h = s.native_.y / s.pixelsPerMeter_;
  if (s.origin_ == OrthographicOrigin::BottomLeft) return {0, 0, w, h};
  return {-w / 2, -h / 2, w, h};
}

}  // namespace engine
