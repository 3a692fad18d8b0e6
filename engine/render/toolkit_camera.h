#pragma once
// The 2D toolkit's camera: content is authored for a native resolution at a fixed number of pixels
// per world unit, and the camera scales it to the real screen by its auto-scale mode. Its view (the
// screen extents) is computed on demand, so it follows screen and setting changes at once. A camera
// may take its settings from another toolkit camera.

#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/ref.h"
#include "engine/render/camera.h"

namespace engine {

enum class OrthographicOrigin { BottomLeft, Center };
// None keeps one native pixel per screen pixel; StretchToFit maps the native area onto the screen
// unevenly; FitWidth and FitHeight keep one axis; FitVisible keeps the whole native area visible.
enum class AutoScaleMode { None, StretchToFit, FitWidth, FitHeight, FitVisible };

class ToolkitCamera : public Camera {
 public:
  static constexpr float kDefaultPixelsPerMeter = 48;  // 960 native pixels make the 20-unit design band

  ToolkitCamera() = default;
  ~ToolkitCamera() override;

  // The camera whose settings apply: the one this camera inherits from, else itself.
  ToolkitCamera& settings();
  const ToolkitCamera& settings() const;
  ToolkitCamera* inheritSettings() const { return inherit_.get(); }
  // Ignored (with an error) when it would make a loop.
  void SetInheritSettings(ToolkitCamera* from);

  // These read and write this camera's own settings; while it inherits, the other camera's apply.
  Vector2 nativeResolution() const { return native_; }
  void SetNativeResolution(float width, float height) { native_ = {width, height}; }
  float pixelsPerMeter() const { return pixelsPerMeter_; }
  void SetPixelsPerMeter(float ppm) { pixelsPerMeter_ = ppm > 0 ? ppm : kDefaultPixelsPerMeter; }
  OrthographicOrigin orthographicOrigin() const { return origin_; }
  void SetOrthographicOrigin(OrthographicOrigin origin) { origin_ = origin; }
  AutoScaleMode autoScaleMode() const { return autoScale_; }
  void SetAutoScaleMode(AutoScaleMode mode) { autoScale_ = mode; }

  // The screen in pixels this camera draws to.
  Vector2 targetResolution() const;
  // The visible area in world units relative to the camera's position (x, y is its lower-left
  // corner: (0, 0) with a bottom-left origin, minus half the size when centred).
  Rect ScreenExtents() const;
  // The native area in world units, placed like ScreenExtents.
  Rect NativeScreenExtents() const;
  // Kept for callers that ask for a rebuild after changing settings; the view is always current.
  void UpdateCameraMatrix() {}

  Rect OrthographicWindow() const override { return ScreenExtents(); }

 private:
  Vector2 native_{640, 960};
  float pixelsPerMeter_ = kDefaultPixelsPerMeter;
  OrthographicOrigin origin_ = OrthographicOrigin::Center;
  AutoScaleMode autoScale_ = AutoScaleMode::FitVisible;
  Ref<ToolkitCamera> inherit_;
};

}  // namespace engine
