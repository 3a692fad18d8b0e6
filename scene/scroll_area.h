#pragma once
// The 2D toolkit's continuous scroll area (vertical): a content container slides under a visible
// window. Its state is a value from 0 to 1 over the part of the content longer than the window: at 0
// the content's start (local y 0) stands at the window's lower edge (this object's position), at 1 its
// end (the content length) at the upper edge. Content no longer than the window does not scroll.
//
// A press on the area (its own collider, or anything inside the content, when nothing in front takes
// the touch) and a drag move the content with the finger; released, it glides on and slows down. Once a
// drag has moved past `dragThreshold` it takes the touch away from the button it began on, so that
// button does not click. The mouse wheel over the area steps it. OnScroll is raised whenever the value
// changes, inside the call that changed it.

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/input/multicast_event.h"
#include "engine/math/vector2.h"
#include "engine/ref.h"

namespace engine {
class Camera;
}

class ScrollArea : public engine::Component {
 public:
  // Authored before the area wakes.
  engine::Ref<engine::Camera> viewCamera;  // the camera the area is seen through; the main one when not set
  engine::Ref<engine::GameObject> contentContainer;  // a child of the area
  float dragThreshold = 0.3f;  // world units a press travels before it scrolls
  float wheelStep = 2;         // world units per notch of the wheel
  float glideKeptPerSecond = 0.05f;  // share of the glide speed left after one second

  engine::MulticastEvent<ScrollArea*> OnScroll;

  float ContentLength() const { return contentLength_; }
  // The content moves to where the value now puts it.
  void SetContentLength(float length);
  float VisibleAreaLength() const { return visibleLength_; }
  void SetVisibleAreaLength(float length);
  float Value() const { return value_; }
  // Clamped to 0..1; OnScroll when it changed.
  void SetValue(float value);
  // Content length beyond the window; 0 when it does not scroll.
  float ScrollRange() const;

  bool IsDragging() const { return dragging_; }
  bool IsGliding() const { return glideSpeed_ != 0; }

  void Awake() override;
  void Update() override;
  // A press or glide in progress ends quietly.
  void OnDisable() override;

 private:
  // Whether a touch at this screen point falls to the area: the collider in front is its own or lies
  // inside the content.
  bool Takes(engine::Vector2 screenPoint) const;
  // The pointer's height in the area's world, through the view camera.
  float PointerY() const;
  void Place();
  void Press();
  void Hold(float dt);
  void Release();
  void Glide(float dt);
  void Wheel(float notches);

  float contentLength_ = 0;
  float visibleLength_ = 0;
  float value_ = 0;
  bool pressed_ = false;
  bool dragging_ = false;
  float anchorY_ = 0;      // pointer height where the drag is measured from
  float anchorValue_ = 0;  // the value at that point
  float glideSpeed_ = 0;   // value per second
  float dragSpeed_ = 0;    // value per second over the last frames of the drag
};
