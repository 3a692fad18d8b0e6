/*
 * Drags a root object so that one of its items at a time comes to rest at the root's starting
 * place. Update turns a press into DownStep, PressStep and ReleaseStep, and the wheel into
 * WheelStep. These all settle through SetScrollIndex, which sets the current and target index
 * together and moves the root at once or by a tween. Drag travel is measured from downPosition_
 * and rootPosition_, so those two must be reset together.
 */
#include "scene/scroll_view.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"
#include "platform/debugger.h"

using engine::GameObject;
using engine::Input;
using engine::Vector2;
using engine::Vector3;
using Hollyfen::Debugger;

namespace {

int Sign(float v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

}  // namespace

void ScrollView::Awake() {
  GameObject* root = itemRoot.get();
  // These checks only warn and the view runs on. Item positions are added to the root's own local
  // position later, which fits only with this parent and unit scale.
  if (!root || root->parent() != gameObject()) Debugger::LogWarning("Item Root's Parent must be ScrollView!!!");
  if (root && (root->transform().localScale() - Vector3::one()).sqrMagnitude() >= 1e-10f)
    Debugger::LogWarning("Item Root's LocalScale must be Vector3.one!!!");
  for (const engine::Ref<GameObject>& item : items)
    if (!item || !root || item->parent() != root) Debugger::LogWarning("Scroll Items Root's Parent must be ItemRoot!!!");
  if (!viewCamera) viewCamera = engine::Camera::main();
  // Taken once; snap targets are measured from here, so moving the root before Awake shifts them
  // all.
  if (root) initPosition_ = root->transform().localPosition();
}

// With items present this also raises the scroll end notice, though nothing was dragged.
void ScrollView::Start() { SetScrollIndex(currentIndex_, 0); }

void ScrollView::Update() {
  if (engine::Time::timeScale() == 0 || engine::Time::deltaTime() == 0) return;
  engine::Camera* cam = viewCamera.get();
  if (!cam || !cam->gameObject()->activeInHierarchy() || !cam->enabled()) return;
  auto* collider = GetComponent<engine::BoxCollider>();
  if (!collider || !collider->enabled()) return;
  if (Input::GetMouseButtonDown(0) && !buttonDown_) {
    buttonDown_ = true;
    DownStep();
  } else if (Input::GetMouseButton(0) && !Input::GetMouseButtonUp(0) && buttonDown_) {
    PressStep();
  } else if (Input::GetMouseButtonUp(0) && buttonDown_) {
    // Also after a press that began off the view.
    buttonDown_ = false;
    ReleaseStep();
  }
  if (Vector2 wheel = Input::mouseScrollDelta(); !buttonDown_ && (wheel.x != 0 || wheel.y != 0)) WheelStep(wheel);
}

bool ScrollView::PointerOnView(Vector3& worldPoint) const {
  engine::Camera* cam = viewCamera.get();
  auto* collider = GetComponent<engine::BoxCollider>();
  if (!cam || !collider) return false;
  engine::RaycastHit hit;
  if (!collider->Raycast(cam->ScreenPointToRay(Input::mousePosition()), hit, engine::Physics::kInfinity)) return false;
  worldPoint = hit.point;
  return true;
}

Vector3 ScrollView::ItemLocal(int index) const {
  GameObject* item = index >= 0 && index < ItemCount() ? items[index].get() : nullptr;
  return item ? item->transform().localPosition() : Vector3{};
}

// The message goes out before the callback; it carries the view's game object, the callback the
// view itself.
void ScrollView::Notify(const std::string& message, const Callback& callback) {
  if (GameObject* target = targetObject.get(); target && !message.empty())
    target->SendMessage(message, std::any(gameObject()));
  if (callback) callback(this);
}

void ScrollView::DownStep() {
  Vector3 p;
  if (!itemRoot || !PointerOnView(p)) return;
  engine::TweenManager::CompleteByTarget(&itemRoot->transform());  // a snap under way ends now
  marginLock_ = true;
  downPosition_ = p;
  // Read after the running snap was completed, so the drag starts from where the root came to
  // rest.
  rootPosition_ = itemRoot->transform().localPosition();
  Notify(messageScrollBegin, onScrollBegin);
}

void ScrollView::PressStep() {
  Vector3 p;
  // Off the view, currentPosition_ keeps the last point that hit, and ReleaseStep judges the drag
  // by that.
  if (!itemRoot || !PointerOnView(p)) return;
  currentPosition_ = p;
  Vector3 d{(p.x - downPosition_.x) * scrollSensitivity, (p.y - downPosition_.y) * scrollSensitivity, 0};
  if (d.sqrMagnitude() < 1e-10f) return;
  float travel = d.magnitude();
  // With a margin of 1, a travel of 0.8 does nothing and 1.2 opens the lock. Coming back to 0.8
  // then still scrolls, as the lock closes again only in DownStep.
  if (travel > margin) {
    if (marginLock_) Notify(messageScroll, onScroll);  // the drag leaves its dead zone
    marginLock_ = false;
  } else if (marginLock_) {
    return;
  }
  const int count = ItemCount();
  if (count == 0) return;
  currentIndex_ = std::clamp(currentIndex_, 0, count - 1);
  const int current = currentIndex_;
  if (count == 1) {
    targetIndex_ = current;
  } else if (current == 0) {
    targetIndex_ = 1;
  } else if (current == count - 1) {
    targetIndex_ = count - 2;
  } else {
    // The items move with the finger: dragging toward the next item's side brings the previous one in.
    Vector3 here = ItemLocal(current);
    Vector3 prev = (ItemLocal(current - 1) - here).normalized(), next = (ItemLocal(current + 1) - here).normalized();
    Vector3 dir = d.normalized();
    // In a row at x 0, 5 and 10 with the middle item current, a drag to the left gives next + dir
    // = 0 and prev + dir = -2, so the next item is the target.
    targetIndex_ = (next + dir).sqrMagnitude() > (prev + dir).sqrMagnitude() ? current - 1 : current + 1;
  }
  // A single item has no target. The axis is then turned against the drag, so the item follows at
  // half rate whichever way it is pulled.
  Vector3 a{defaultDirection.x, defaultDirection.y, 0};
  if (Vector3::Dot(a, d) > 0) a = -a;
  if (targetIndex_ != current) a = ItemLocal(current) - ItemLocal(targetIndex_);
  Vector3 axis = a.normalized();
  float c = Vector3::Dot(axis, d.normalized());
  // A drag more than 60 degrees off the axis moves nothing.
  if (std::fabs(c) < 0.5f) return;
  float f = c >= 0 ? c : c * 0.5f;  // away from the target the items follow at half rate
  // The cosine times the travel is the part of the drag along the axis: a drag of (3, 4) along (1,
  // 0) has c = 0.6 and travel 5, and moves the root by 3.
  itemRoot->transform().SetLocalPosition(rootPosition_ + axis * (f * travel));
  // With items 5 apart, a drag of 6 along the axis makes the target current and puts the root on
  // its snap place, raising scroll end in mid-drag.
  if (f > 0 && a.sqrMagnitude() < d.sqrMagnitude()) {
    // Past the target item: the drag goes on from there.
    SetScrollIndex(targetIndex_, 0);
    downPosition_ = p;
    rootPosition_ = itemRoot->transform().localPosition();
  }
}

void ScrollView::ReleaseStep() {
  const int count = ItemCount();
  if (count == 0 || !itemRoot) return;
  const int current = std::clamp(currentIndex_, 0, count - 1);
  const int target = std::clamp(targetIndex_, 0, count - 1);
  // While both indexes are equal, as SetScrollIndex leaves them, this is zero and the release
  // returns to the current item.
  Vector3 a = ItemLocal(current) - ItemLocal(target);
  Vector3 d = (currentPosition_ - downPosition_) * scrollSensitivity;
  // With items 4 apart and a rate of 0.25, a drag toward the target must be longer than 1 unit to
  // change item.
  bool changes = Vector3::Dot(a, d) > 0 && d.magnitude() > a.magnitude() * bounceBackRate;
  int next = changes ? target : current;
  SetScrollIndex(next, SnapTime(next));
}

void ScrollView::WheelStep(Vector2 notches) {
  Vector3 p;
  const int count = ItemCount();
  if (count < 2 || !itemRoot || !PointerOnView(p)) return;
  const int current = std::clamp(currentIndex_, 0, count - 1);
  // The way the index grows, from the current item's neighbours.
  Vector3 grow = current + 1 < count ? ItemLocal(current + 1) - ItemLocal(current) : ItemLocal(current) - ItemLocal(current - 1);
  // Rolled away shows what lies above; on a row, rolled toward the player or tilted right shows what
  // lies to the right.
  float along = std::fabs(grow.y) >= std::fabs(grow.x) ? notches.y * static_cast<float>(Sign(grow.y))
                                                       : (notches.x - notches.y) * static_cast<float>(Sign(grow.x));
  int steps = static_cast<int>(std::lround(along));
  // A small turn still moves one item: 0.3 rounds to 0 and becomes 1, while 2.6 gives 3.
  if (steps == 0) steps = Sign(along);
  const int next = std::clamp(current + steps, 0, count - 1);
  if (next == current) return;
  // SnapTime below measures from where the root stands, so a running snap has to end first.
  engine::TweenManager::CompleteByTarget(&itemRoot->transform());
  Notify(messageScrollBegin, onScrollBegin);
  SetScrollIndex(next, SnapTime(next));
}

float ScrollView::SnapTime(int index) const {
  if (bounceBackSpeed <= 0 || !itemRoot) return 0;
  Vector3 left = itemRoot->transform().localPosition() - initPosition_ + ItemLocal(index);
  // The square root keeps long snaps short: at speed 1, a distance of 4 takes 2 seconds and 16
  // takes 4.
  return std::sqrt(left.magnitude()) / bounceBackSpeed;
}

void ScrollView::SetScrollIndex(int index, float time) {
  if (itemRoot) engine::TweenManager::CompleteByTarget(&itemRoot->transform());  // its end step runs
  const int count = ItemCount();
  if (count == 0) return;
  // Clamped both ways, so a later drag never reads past the items.
  index = std::clamp(index, 0, count - 1);
  // Sent before the index changes, so a listener that asks for the index here still gets the old
  // one.
  if (index != currentIndex_) Notify(messageScroll, onScroll);
  currentIndex_ = targetIndex_ = index;
  GameObject* item = items[index].get();
  // An item that is gone still becomes current, but nothing moves and no scroll end is raised.
  if (!item || !itemRoot) return;
  // The root moves opposite to the item's offset: an item 10 to the right puts the root 10 left of
  // its starting place.
  Vector3 target = initPosition_ + (itemRoot->transform().position() - item->transform().position());
  if (haveExpendSlot) target.y -= 2;
  // Tests the height after the lowering above. An item at index 1 straight below by 5 gives y = 5
  // and is raised to 6, or ends at 4 with haveExpendSlot; one to the right gives a negative x and
  // is not raised.
  if ((target.y > 10 || index > 0) && target.x >= 0) target.y += 1;
  if (time <= 0) {
    itemRoot->transform().SetLocalPosition(target);
    EndStep();
    return;
  }
  // The tween can outlive the view, so its end step holds a reference it can check instead of a
  // bare pointer.
  engine::Ref<ScrollView> self(this);
  engine::Tween::MoveLocal(itemRoot->transform(), target, time).SetEase(engine::Ease::OutCubic).OnComplete([self] {
    if (ScrollView* view = self.get()) view->EndStep();
  });
}

void ScrollView::EndStep() { Notify(messageScrollEnd, onScrollEnd); }
