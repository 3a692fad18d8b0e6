#pragma once
// A touchable item of the 2D toolkit: a box collider on the same object catches the touch (the UI
// manager finds it with a ray from the camera) and the item tells its listeners what the finger does:
//   down     the touch went down on the item, or came back onto it while still held;
//   up       the press ended: the finger lifted, or slid off the item;
//   click    the finger lifted while on the item it went down on;
//   release  the touch that went down on the item ended, wherever it is now.
// A tap raises down, then up, click and release. Each event also sends its message, when a method
// name is set, to the message target with the item as parameter: that is how authored buttons reach
// their handler ("OnClickClose" on the popup's object).

#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/input/multicast_event.h"
#include "engine/ref.h"

namespace engine {

class UIItem : public Component {
 public:
  UIItem() = default;
  ~UIItem() override;
  void OnEnable() override;
  // A press in progress ends quietly: nothing is raised from an item being switched off.
  void OnDisable() override;

  MulticastEvent<> OnDown, OnUp, OnClick, OnRelease;
  MulticastEvent<UIItem*> OnDownUIItem, OnUpUIItem, OnClickUIItem, OnReleaseUIItem;

  // Receiver of the messages; none sends nothing. Messages reach only an active target, and a
  // method name nobody answers there is logged as an error.
  Ref<GameObject> sendMessageTarget;
  std::string SendMessageOnDownMethodName;
  std::string SendMessageOnUpMethodName;
  std::string SendMessageOnClickMethodName;
  std::string SendMessageOnReleaseMethodName;

  // Removes every member function of `listener` from all the events.
  void RemoveListener(const void* listener);
  // For a component that listens to one item at a time: leaves the item in `listened` (if it is
  // still there) and records `next` instead, which the caller then subscribes to. Returns `next`.
  static UIItem* Relisten(Ref<UIItem>& listened, UIItem* next, const void* listener);

  // The finger is down on the item.
  bool IsPressed() const { return isPressed_; }
  // The current touch began on the item (it will get the release).
  bool HasTouch() const { return hasTouch_; }

  // Driven by the UI manager; tools and tests may call them too.
  void Press();    // a touch went down on the item
  void Exit();     // the held touch slid off
  void Enter();    // and came back on
  void Release();  // the touch that began here ended
  // The touch was taken away (a cancelled touch): up when pressed, then release, never click.
  void Cancel();
  // A whole tap at once.
  void SimulateClick();

 private:
  // Raises one event with its message; false when the item died meanwhile.
  bool Raise(MulticastEvent<>& plain, MulticastEvent<UIItem*>& withItem, const std::string& method);

  bool isPressed_ = false;
  bool hasTouch_ = false;
};

}  // namespace engine
