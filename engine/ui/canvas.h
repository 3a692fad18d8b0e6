#pragma once
// A surface of canvas UI. A root canvas covers the screen (overlay, drawn over everything after the
// cameras; or on a camera's plane) or lies in the world; canvases nested in it are drawn as their own
// layer by their sorting order. Enabled canvases on active objects are listed for drawing and for the
// pointer.

#include <vector>

#include "engine/ui/ui_behaviour.h"
#include "engine/math/rect.h"
#include "engine/ref.h"

namespace engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public UIBehaviour {
 public:
  Canvas() : UIBehaviour(UiPart::Canvas) {}
  ~Canvas() override;
  void OnEnable() override;
  void OnDisable() override;

  // A nested canvas takes its root's mode.
  RenderMode renderMode() const;
  void SetRenderMode(RenderMode m) { mode_ = m; }
  // Higher draws on top and gets the pointer first.
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // The camera of a camera-space canvas (and the one that sees a world-space canvas); none means the main camera.
  Camera* worldCamera() const;
  void SetWorldCamera(Camera* camera);
  float planeDistance() const { return planeDistance_; }
  void SetPlaneDistance(float d) { planeDistance_ = d; }

  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // Screen pixels per canvas unit: the root's scaler decides, else the factor set here.
  float scaleFactor() const;
  void SetScaleFactor(float f) { scaleFactor_ = f > 0 ? f : 1; }
  // The screen area a screen-space root covers, in pixels (origin bottom left).
  Rect pixelRect() const;

  // Enabled canvases on active objects, in the order they were enabled.
  static const std::vector<Canvas*>& All();

 private:

  RenderMode mode_ = RenderMode::ScreenSpaceOverlay;
  int sortingOrder_ = 0;
  Ref<Camera> worldCamera_;
  float planeDistance_ = 100;
  float scaleFactor_ = 1;
  bool listed_ = false;
};

}  // namespace engine
