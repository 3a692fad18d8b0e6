/*
 * Places an object at a fraction of a camera's window: it finds the camera, computes the point in
 * camera space, then converts that to world space.
 */
#include "engine/render/camera_anchor.h"

#include "engine/game_object.h"
#include "engine/render/camera.h"

namespace engine {

Camera* CameraAnchor::anchorCamera() const {
  if (Camera* c = camera_.get()) return c;
  for (GameObject* go = gameObject()->parent(); go; go = go->parent())
    if (Camera* c = go->GetComponent<Camera>()) return c;
  return Camera::main();
}

void CameraAnchor::SetAnchorCamera(Camera* camera) { camera_ = camera; }

void CameraAnchor::UpdateAnchor() {
  Camera* cam = anchorCamera();
  if (!cam) return;
  CameraView view = cam->View();
  int index = static_cast<int>(point_);
  // Three points to a row, rows counted upwards: index 5 gives ax = 1 and ay = 0.5, halfway up the
  // right edge.
  float ax = (index % 3) * 0.5f, ay = (index / 3) * 0.5f;
  float ppu = view.PixelsPerUnit();
  Vector3 local{view.window.x + view.window.width * ax, view.window.y + view.window.height * ay, 0};
  if (ppu > 0) {
    local.x += offset_.x / ppu;
    local.y += offset_.y / ppu;
  }
  Vector3 world = view.CameraToWorld(local);
  world.z = transform().position().z;
  transform().SetPosition(world);
}

}  // namespace engine
