#pragma once
// A snapping item scroller for the world-space (sprite) screens. It reads the pointer itself, casts
// rays against its own collider, drags the root object that holds the items, snaps item by item, and
// reports begin, scroll and end through callbacks and by message names sent to a target object. The
// mouse wheel over the view steps item by item as well (what lies above comes in when rolled away).

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ref.h"

namespace engine {
class Camera;
}

class ScrollView : public engine::Component {
 public:
  using Callback = std::function<void(ScrollView*)>;

  // Settings, authored before the view wakes.
  engine::Ref<engine::Camera> viewCamera;  // the main camera when not set
  bool haveExpendSlot = false;             // lowers every snap position by 2 units
  engine::Ref<engine::GameObject> itemRoot;  // a child of the view with unit scale; moves with the drag
  std::vector<engine::Ref<engine::GameObject>> items;  // children of itemRoot
  float margin = 0;            // dead zone of a drag before it scrolls
  float scrollSensitivity = 1;
  float bounceBackSpeed = 1;   // 0 or less snaps at once
  float bounceBackRate = 0.25f;  // share of the item distance a release must pass to change item
  engine::Vector2 defaultDirection{1, 0};
  engine::Ref<engine::GameObject> targetObject;
  std::string messageScrollBegin, messageScroll, messageScrollEnd;  // empty sends nothing
  Callback onScrollBegin, onScroll, onScrollEnd;

  void Awake() override;
  void Start() override;
  void Update() override;

  int GetScrollIndex() const { return currentIndex_; }
  // Scrolls to an item (clamped to the items there are; nothing without items), at once when
  // `time` is 0 or less.
  void SetScrollIndex(int index, float time);

  int currentIndex() const { return currentIndex_; }
  int targetIndex() const { return targetIndex_; }
  bool marginLock() const { return marginLock_; }
  bool buttonDown() const { return buttonDown_; }
  engine::Vector3 initPosition() const { return initPosition_; }
  engine::Vector3 rootPosition() const { return rootPosition_; }
  engine::Vector3 downPosition() const { return downPosition_; }
  engine::Vector3 currentPosition() const { return currentPosition_; }

 private:
  // The pointer's world point when the ray through it hits this view's collider.
  bool PointerOnView(engine::Vector3& worldPoint) const;
  void DownStep();
  void PressStep();
  void ReleaseStep();
  void WheelStep(engine::Vector2 notches);
  void EndStep();
  // Seconds the snap to an item takes from where the root stands.
  float SnapTime(int index) const;
  engine::Vector3 ItemLocal(int index) const;
  int ItemCount() const { return static_cast<int>(items.size()); }
  void Notify(const std::string& message, const Callback& callback);

  int currentIndex_ = 0;
  int targetIndex_ = 0;
  bool marginLock_ = true;
  bool buttonDown_ = false;
  engine::Vector3 initPosition_{};
  engine::Vector3 rootPosition_{};
  engine::Vector3 downPosition_{};
  engine::Vector3 currentPosition_{};
};
