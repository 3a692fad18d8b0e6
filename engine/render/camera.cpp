#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/math/mathf.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

std::vector<Camera*>& Registry() {
  static std::vector<Camera*> cameras;
  return cameras;
}

const bool registered = (Engine::AddResetHook([] { Registry().clear(); }), true);

}  // namespace

Camera::~Camera() { Unlist(); }

void Camera::OnEnable() {
  (void)registered;
  if (!listed_) {
    Registry().push_back(this);
    listed_ = true;
  }
}

void Camera::OnDisable() { Unlist(); }

void Camera::Unlist() {
  if (!listed_) return;
  std::erase(Registry(), this);
  listed_ = false;
}

Camera* Camera::main() {
  for (Camera* c : Registry())
    if (c->gameObject()->CompareTag("MainCamera")) return c;
  return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return Registry(); }

Rect Camera::pixelRect() const {
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  float x0 = Mathf::Clamp01(rect_.x), y0 = Mathf::Clamp01(rect_.y);
  float x1 = Mathf::Clamp01(rect_.x + rect_.width), y1 = Mathf::Clamp01(rect_.y + rect_.height);
  return {x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
  if (aspect_ > 0) return aspect_;
  Rect p = pixelRect();
  return p.height > 0 ? p.width / p.height : 1;
}

Rect Camera::OrthographicWindow() const {
  float h = orthographicSize_, w = orthographicSize_ * aspect();
  return {-w, -h, 2 * w, 2 * h};
}

CameraView Camera::View() const {
  CameraView v;
  const Transform& t = transform();
  v.position = t.position();
  v.rotation = t.rotation();
  v.UpdateMatrix();
  v.orthographic = orthographic_;
  v.window = OrthographicWindow();
  v.tanHalfFov = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
  v.aspect = aspect();
  v.nearClip = near_;
  v.farClip = far_;
  v.pixelRect = pixelRect();
  return v;
}

}  // namespace engine
