#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
  if (mode_ == ScaleMode::ConstantPixelSize) return constantFactor_;
  if (reference_.x <= 0 || reference_.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  float sx = screen.x / reference_.x, sy = screen.y / reference_.y;
  switch (match_) {
    case ScreenMatchMode::Expand: return std::min(sx, sy);
    case ScreenMatchMode::Shrink: return std::max(sx, sy);
    case ScreenMatchMode::MatchWidthOrHeight: break;
  }
  // Blended in log space so that halving one side and doubling the other cancel out.
  float lw = std::log2(sx), lh = std::log2(sy);
  return std::exp2(lw + (lh - lw) * matchWidthOrHeight_);
}

}  // namespace engine
