/*
 * Turns the steps of one touch into an item's events and messages. hasTouch_ lasts from the press
 * to the end of the touch, while isPressed_ holds only as long as the finger is on the item.
 * Handlers may destroy the item, so Raise watches it through a Ref and its result tells the caller
 * whether members may still be used.
 */
#include "engine/input/ui_item.h"

#include "engine/input/ui_manager.h"

namespace engine {

UIItem::~UIItem() { UIManager::Forget(this); }

void UIItem::OnEnable() { UIManager::EnsureHooked(); }

void UIItem::OnDisable() {
  // With both flags down, a later Exit, Enter, Release or Cancel returns at once and raises
  // nothing.
  isPressed_ = false;
  hasTouch_ = false;
  UIManager::Forget(this);
}

void UIItem::RemoveListener(const void* listener) {
  for (MulticastEvent<>* e : {&OnDown, &OnUp, &OnClick, &OnRelease}) e->RemoveObject(listener);
  for (MulticastEvent<UIItem*>* e : {&OnDownUIItem, &OnUpUIItem, &OnClickUIItem, &OnReleaseUIItem})
    e->RemoveObject(listener);
}

UIItem* UIItem::Relisten(Ref<UIItem>& listened, UIItem* next, const void* listener) {
  if (UIItem* old = listened.get()) old->RemoveListener(listener);
  listened = next;
  return next;
}

bool UIItem::Raise(MulticastEvent<>& plain, MulticastEvent<UIItem*>& withItem, const std::string& method) {
  Ref<UIItem> self(this);
  plain.Invoke();
  if (!self) return false;
  withItem.Invoke(this);
  if (!self) return false;
  if (GameObject* target = sendMessageTarget.get(); target && !method.empty())
    target->SendMessage(method, std::any(this), SendMessageOptions::RequireReceiver);
  return self.alive();
}

void UIItem::Press() {
  hasTouch_ = true;
  if (isPressed_) return;
  isPressed_ = true;
  Raise(OnDown, OnDownUIItem, SendMessageOnDownMethodName);
}

void UIItem::Exit() {
  if (!isPressed_) return;
  isPressed_ = false;
  Raise(OnUp, OnUpUIItem, SendMessageOnUpMethodName);
}

void UIItem::Enter() {
  if (isPressed_ || !hasTouch_) return;
  isPressed_ = true;
  Raise(OnDown, OnDownUIItem, SendMessageOnDownMethodName);
}

void UIItem::Release() {
  if (!hasTouch_) return;
  hasTouch_ = false;
  if (isPressed_) {
    // Cleared before raising, so handlers already see the item as not pressed. After a slide off,
    // Exit has cleared it and only the release below is raised.
    isPressed_ = false;
    if (!Raise(OnUp, OnUpUIItem, SendMessageOnUpMethodName)) return;
    if (!Raise(OnClick, OnClickUIItem, SendMessageOnClickMethodName)) return;
  }
  Raise(OnRelease, OnReleaseUIItem, SendMessageOnReleaseMethodName);
}

void UIItem::Cancel() {
  if (!hasTouch_) return;
  Ref<UIItem> self(this);
  Exit();
  // The up handlers run by Exit may have destroyed this item.
  if (!self) return;
  hasTouch_ = false;
  Raise(OnRelease, OnReleaseUIItem, SendMessageOnReleaseMethodName);
}

void UIItem::SimulateClick() {
  Ref<UIItem> self(this);
  Press();
  if (self) Release();
}

}  // namespace engine
