#pragma once
// Sets a root canvas's scale factor from the screen size: a constant factor, or a factor that
// scales a reference resolution to the screen by width, height or a blend of the two.

#include "engine/component.h"
#include "engine/math/vector2.h"

namespace engine {

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  CanvasScaler() = default;

  ScaleMode uiScaleMode() const { return mode_; }
  void SetUiScaleMode(ScaleMode m) { mode_ = m; }
  float scaleFactor() const { return constantFactor_; }
  void SetScaleFactor(float f) { constantFactor_ = f > 0 ? f : 1; }
  Vector2 referenceResolution() const { return reference_; }
  void SetReferenceResolution(Vector2 r) { reference_ = r; }
  ScreenMatchMode screenMatchMode() const { return match_; }
  void SetScreenMatchMode(ScreenMatchMode m) { match_ = m; }
  // 0 matches the width, 1 the height.
  float matchWidthOrHeight() const { return matchWidthOrHeight_; }
  void SetMatchWidthOrHeight(float m) { matchWidthOrHeight_ = m < 0 ? 0 : (m > 1 ? 1 : m); }

  // The factor for a screen of this size in pixels.
  float ComputeScaleFactor(Vector2 screen) const;

 private:
  ScaleMode mode_ = ScaleMode::ConstantPixelSize;
  float constantFactor_ = 1;
  Vector2 reference_{640, 960};
  ScreenMatchMode match_ = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight_ = 0;
};

}  // namespace engine
