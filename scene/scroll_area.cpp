/*
 * Keeps a scroll value from 0 to 1 and slides the content container to match it. Drag, glide and
 * wheel all go through SetValue, which stores the value, places the content and then raises
 * OnScroll, so listeners find both up to date. Update turns the pointer into Press, Hold and
 * Release, and a quick release hands the drag speed over to Glide.
 */
#include "scene/scroll_area.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/input/ui_item.h"
#include "engine/input/ui_manager.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/time.h"
#include "engine/transform.h"

using engine::GameObject;
using engine::Input;
using engine::Vector3;

namespace {

// Slower than this, in world units a second, a glide stops.
constexpr float kGlideStop = 0.5f;
// How much of a frame's speed the drag speed takes up.
constexpr float kSpeedBlend = 0.5f;

bool Inside(const GameObject* go, const GameObject* root) {
  return go && root && (go == root || go->IsChildOf(root));
}

}  // namespace

void ScrollArea::Awake() {
  if (!viewCamera) viewCamera = engine::Camera::main();
  Place();
}

float ScrollArea::ScrollRange() const { return std::max(0.0f, contentLength_ - visibleLength_); }

void ScrollArea::SetContentLength(float length) {
  contentLength_ = length;
  Place();
}

void ScrollArea::SetVisibleAreaLength(float length) {
  visibleLength_ = length;
  Place();
}

void ScrollArea::SetValue(float value) {
  // NaN would pass through the clamp, so values that are not finite become 0 first.
  value = std::clamp(std::isfinite(value) ? value : 0.0f, 0.0f, 1.0f);
  if (value == value_) return;
  value_ = value;
  Place();
  OnScroll.Invoke(this);
}

void ScrollArea::Place() {
  GameObject* content = contentContainer.get();
  if (!content) return;
  Vector3 at = content->transform().localPosition();
  // Content 30 long in a window of 20 has a range of 10, so a value of 0.5 gives y = -5.
  at.y = -value_ * ScrollRange();
  content->transform().SetLocalPosition(at);
}

bool ScrollArea::Takes(engine::Vector2 screenPoint) const {
  engine::BoxCollider* front = engine::UIManager::HitCollider(screenPoint);
  if (!front) return false;
  const GameObject* hit = front->gameObject();
  return hit == gameObject() || Inside(hit, contentContainer.get());
}

float ScrollArea::PointerY() const {
  engine::Camera* cam = viewCamera.get();
  return cam ? cam->ScreenToWorldPoint(Input::mousePosition()).y : 0;
}

void ScrollArea::Update() {
  const float dt = engine::Time::unscaledDeltaTime();
  const Vector3 mouse = Input::mousePosition();
  if (!pressed_ && Input::GetMouseButtonDown(0) && Takes({mouse.x, mouse.y})) Press();
  if (pressed_) {
    if (Input::GetMouseButton(0) && !Input::GetMouseButtonUp(0)) Hold(dt);
    else Release();
  } else if (glideSpeed_ != 0) {
    Glide(dt);
  }
  const engine::Vector2 wheel = Input::mouseScrollDelta();
  if (!pressed_ && wheel.y != 0 && Takes({mouse.x, mouse.y})) Wheel(wheel.y);
}

void ScrollArea::OnDisable() {
  pressed_ = dragging_ = false;
  glideSpeed_ = dragSpeed_ = 0;
}

void ScrollArea::Press() {
  pressed_ = true;
  dragging_ = false;
  glideSpeed_ = dragSpeed_ = 0;
  anchorY_ = PointerY();
  anchorValue_ = value_;
}

void ScrollArea::Hold(float dt) {
  const float range = ScrollRange();
  const float y = PointerY();
  if (!dragging_) {
    // Content that does not scroll never starts a drag, so its button keeps the click.
    if (std::fabs(y - anchorY_) <= dragThreshold || range <= 0) return;
    dragging_ = true;
    // From here on the finger scrolls; the button it went down on lets go without a click.
    if (engine::UIItem* item = engine::UIManager::PressedItem(); item && Inside(item->gameObject(), contentContainer.get()))
      item->Cancel();
    // Measuring afresh from here leaves out the threshold travel, so the content does not jump.
    anchorY_ = y;
    anchorValue_ = value_;
    return;
  }
  const float before = value_;
  // Finger up moves the content up, which shows what lies nearer its start.
  SetValue(anchorValue_ - (y - anchorY_) / range);
  // Each frame goes halfway to the current speed, so a finger held still halves it: 0.4, 0.2, 0.1.
  if (dt > 0) dragSpeed_ += ((value_ - before) / dt - dragSpeed_) * kSpeedBlend;
}

void ScrollArea::Release() {
  pressed_ = false;
  // Over a range of 10, a drag speed of 0.04 is 0.4 units a second and starts no glide; 0.06 does.
  if (dragging_ && std::fabs(dragSpeed_) * ScrollRange() > kGlideStop) glideSpeed_ = dragSpeed_;
  dragging_ = false;
  dragSpeed_ = 0;
}

void ScrollArea::Glide(float dt) {
  if (dt <= 0) return;
  const float before = value_;
  SetValue(value_ + glideSpeed_ * dt);
  // The power makes the slowdown independent of frame rate: at 0.05, two half-second frames each
  // keep about 0.224, together 0.05.
  glideSpeed_ *= std::pow(glideKeptPerSecond, dt);
  // An unchanged value means the glide has reached an end.
  if (value_ == before || std::fabs(glideSpeed_) * ScrollRange() < kGlideStop) glideSpeed_ = 0;
}

void ScrollArea::Wheel(float notches) {
  const float range = ScrollRange();
  if (range <= 0) return;
  glideSpeed_ = 0;
  // Rolled away from the player shows what lies further along the content.
  SetValue(value_ + notches * wheelStep / range);
}
