#pragma once
// A camera: which part of the world is drawn where on the screen, and in which order among the
// cameras (depth, lower first). Cameras look along their object's +z; the game's cameras are
// orthographic. Enabled cameras on active objects are listed for the render walk. A camera with a
// target texture draws into it instead of the screen: every frame while enabled, or once per Render().

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/math/color.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "engine/render/camera_view.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Component {
 public:
  Camera() = default;
  ~Camera() override;
  void OnEnable() override;
  void OnDisable() override;

  // The first enabled camera on an active object tagged "MainCamera", else none.
  static Camera* main();
  // Enabled cameras on active objects, in the order they were enabled.
  static const std::vector<Camera*>& allCameras();
  static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

  bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool on) { orthographic_ = on; }
  // Half the view's height in world units.
  float orthographicSize() const { return OrthographicWindow().height * 0.5f; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  // Width over height of the pixel rectangle unless set explicitly.
  float aspect() const;
  void SetAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_ = 0; }

  float depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  CameraClearFlags clearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
  Color backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color c) { backgroundColor_ = c; }
  float nearClipPlane() const { return near_; }
  void SetNearClipPlane(float d) { near_ = d; }
  float farClipPlane() const { return far_; }
  void SetFarClipPlane(float d) { far_ = d; }
  // Layers this camera draws (bit per GameObject layer).
  unsigned cullingMask() const { return cullingMask_; }
  void SetCullingMask(unsigned mask) { cullingMask_ = mask; }

  // Where it draws instead of the screen; none draws on the screen.
  const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
  void SetTargetTexture(std::shared_ptr<RenderTexture> target) { targetTexture_ = std::move(target); }
  // Draws what the camera sees into its target texture now, enabled or not. False, with an error
  // logged, when it has no target or nothing can rasterise offscreen.
  bool Render();

  // Normalised viewport rectangle on the screen, or on the target texture (0..1, origin bottom left).
  Rect rect() const { return rect_; }
  void SetRect(Rect r) { rect_ = r; }
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;

  // The camera-space rectangle an orthographic view covers; centred on the camera by default.
  virtual Rect OrthographicWindow() const;

  CameraView View() const;
  Vector3 WorldToScreenPoint(Vector3 world) const { return View().WorldToScreen(world); }
  Vector3 ScreenToWorldPoint(Vector3 screen) const { return View().ScreenToWorld(screen); }
  Vector3 WorldToViewportPoint(Vector3 world) const { return View().WorldToViewport(world); }
  Vector3 ViewportToWorldPoint(Vector3 viewport) const { return View().ViewportToWorld(viewport); }
  Vector3 ScreenToViewportPoint(Vector3 screen) const { return View().ScreenToViewport(screen); }
  Vector3 ViewportToScreenPoint(Vector3 viewport) const { return View().ViewportToScreen(viewport); }
  Ray ScreenPointToRay(Vector3 screen) const { return View().ScreenToRay(screen); }
  Ray ViewportPointToRay(Vector3 viewport) const { return View().ViewportToRay(viewport); }

 private:

  bool orthographic_ = true;
  float orthographicSize_ = 5;
  float fieldOfView_ = 60;
  float aspect_ = 0;
  float depth_ = 0;
  CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
  Color backgroundColor_{0.19f, 0.3f, 0.47f, 1};
  float near_ = 0.3f;
  float far_ = 1000;
  unsigned cullingMask_ = ~0u;
  Rect rect_{0, 0, 1, 1};
  std::shared_ptr<RenderTexture> targetTexture_;
  bool listed_ = false;
};

}  // namespace engine
