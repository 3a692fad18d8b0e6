/*
 * Routes the first touch to one UI item at a time. With an item pressed, Process follows the
 * finger that pressed it; otherwise it looks for a touch that began this frame and presses the
 * item HitTest finds there. The pressed item is shared state that Forget empties when that item is
 * disabled or destroyed.
 */
#include "engine/input/ui_manager.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/input/toolkit_input.h"
#include "engine/input/ui_item.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/ref.h"
#include "engine/render/camera.h"
#include "engine/time.h"

namespace engine {
namespace {

struct UIManagerState {
  Ref<UIItem> pressed;
  int finger = -1;                // the touch that pressed it
  std::vector<Camera*> cameras;   // reused every frame
  bool hooked = false;
};

UIManagerState& S() {
  static UIManagerState state;
  return state;
}

const bool registered = (Engine::AddResetHook([] { UIManager::Reset(); }), true);

// Searches by finger id, since the index given to GetTouch is only a place in the current list.
bool FindFinger(int finger, Touch& out) {
  for (int i = 0; i < Input::touchCount(); ++i) {
    Touch t = Input::GetTouch(i);
    if (t.fingerId == finger) {
      out = t;
      return true;
    }
  }
  return false;
}

// The pressed item follows the finger: up when it slides off, down when it comes back.
void Track(UIItem* item, Vector2 position) {
  // Another item or a bare collider on top counts as off the item too.
  bool over = UIManager::HitTest(position) == item;
  if (item->IsPressed() && !over)
    item->Exit();
  else if (!item->IsPressed() && over)
    item->Enter();
}

}  // namespace

float UIManager::deltaTime() { return Time::unscaledDeltaTime(); }

UIItem* UIManager::HitTest(Vector2 screenPoint) {
  BoxCollider* collider = HitCollider(screenPoint);
  UIItem* item = collider ? collider->GetComponent<UIItem>() : nullptr;
  // A disabled item gives null, yet its collider has still decided the touch: nothing behind it is
  // tried.
  return item && item->isActiveAndEnabled() ? item : nullptr;
}

BoxCollider* UIManager::HitCollider(Vector2 screenPoint) {
  std::vector<Camera*>& cams = S().cameras;
  cams.assign(Camera::allCameras().begin(), Camera::allCameras().end());
  // Deepest first; among equals the one enabled last, which draws on top.
  std::reverse(cams.begin(), cams.end());
  // The sort must be stable to keep the reversed order among equals: A(0), B(5), C(0) reverse to
  // C, B, A and sort to B, C, A.
  std::stable_sort(cams.begin(), cams.end(), [](const Camera* a, const Camera* b) { return a->depth() > b->depth(); });
  for (Camera* cam : cams) {
    if (!cam->pixelRect().Contains(screenPoint)) continue;
    RaycastHit hit;
    Ray ray = cam->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    if (!Physics::Raycast(ray, &hit, cam->farClipPlane(), cam->cullingMask() & Physics::kDefaultRaycastLayers)) continue;
    return hit.collider;
  }
  return nullptr;
}

UIItem* UIManager::PressedItem() { return S().pressed.get(); }

void UIManager::Process() {
  UIManagerState& s = S();
  if (UIItem* item = s.pressed.get()) {
    Touch t;
    if (!FindFinger(s.finger, t)) {  // the touch is gone without an end: let go
      // Emptied before Cancel raises anything, so handlers find no pressed item.
      s.pressed = nullptr;
      item->Cancel();
      return;
    }
    switch (t.phase) {
      case TouchPhase::Began:
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        Track(item, t.position);
        return;
      case TouchPhase::Ended: {
        Ref<UIItem> keep(item);
        // Tracking the final position first settles the click: a finger lifted off the item raises
        // up here, and Release then skips the click. These handlers may destroy the item, hence
        // the Ref.
        Track(item, t.position);
        s.pressed = nullptr;
        if (keep) item->Release();
        return;
      }
      case TouchPhase::Canceled:
        s.pressed = nullptr;
        item->Cancel();
        return;
    }
    return;
  }
  if (Input::touchCount() == 0) return;
  Touch t = Input::GetTouch(0);
  // A finger that began elsewhere and slid onto an item never presses it.
  if (t.phase != TouchPhase::Began) return;
  if (UIItem* item = HitTest(t.position)) {
    // Recorded before Press, so that a down handler which disables the item has it dropped again
    // through Forget.
    s.pressed = item;
    s.finger = t.fingerId;
    item->Press();
  }
}

void UIManager::EnsureHooked() {
  (void)registered;
  if (S().hooked) return;
  S().hooked = true;
  ToolkitInput::OnInputUpdate().Add(&UIManager::Process);
}

void UIManager::Forget(const UIItem* item) {
  if (S().pressed.get() == item) S().pressed = nullptr;
}

void UIManager::Reset() {
  UIManagerState& s = S();
  s.pressed = nullptr;
  s.finger = -1;
  s.cameras.clear();
  s.hooked = false;
}

}  // namespace engine
