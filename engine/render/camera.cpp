/*
 * Turns a camera's settings into the pixel rectangle, aspect and CameraView that the conversions
 * use, and keeps enabled cameras in a shared list. The clamped viewport gives the pixel rectangle,
 * which gives the aspect, which gives the orthographic window, and View gathers them. None of this
 * is cached, so a changed setting, target or screen size shows in the next call.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/enabled_list.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/math/mathf.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"

namespace engine {
using Listed = EnabledList<Camera>;

Camera::~Camera() { Listed::Leave(this, listed_); }

void Camera::OnEnable() { Listed::Join(this, listed_); }

void Camera::OnDisable() { Listed::Leave(this, listed_); }

Camera* Camera::main() {
  for (Camera* c : Listed::All())
    if (c->gameObject()->CompareTag("MainCamera")) return c;
  return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return Listed::All(); }

Rect Camera::pixelRect() const {
  float w = static_cast<float>(targetTexture_ ? targetTexture_->width() : Screen::width());
  float h = static_cast<float>(targetTexture_ ? targetTexture_->height() : Screen::height());
  // Clamping the edges rather than the size cuts off what hangs over the border: x = -0.25 with
  // width 0.5 gives edges 0 and 0.25, a quarter of the width.
  float x0 = Mathf::Clamp01(rect_.x), y0 = Mathf::Clamp01(rect_.y);
  float x1 = Mathf::Clamp01(rect_.x + rect_.width), y1 = Mathf::Clamp01(rect_.y + rect_.height);
  return {x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
}

bool Camera::Render() {
  if (!targetTexture_) {
    Log::Error("Camera.Render: '" + gameObject()->name() + "' has no target texture");
    return false;
  }
  return RenderTexture::DrawCamera(*this, *targetTexture_);
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
  // Zero, the default and what ResetAspect stores, means the shape follows the pixel rectangle.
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
  // Must follow the two assignments above, since the matrix is built from them.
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
