/*
 * Fills, copies and advances an entry of the popup stack; both ways of copying leave the followers
 * out, while Next overwrites the entry with its oldest follower.
 */
#include "scene/popup_item.h"

#include <utility>

Scene::PopupItem::PopupItem(engine::GameObject* popup_, std::any param_, PopupCallback callback_)
    : popup(popup_), param(std::move(param_)), callback(std::move(callback_)) {}

Scene::PopupItem::PopupItem(const PopupItem& other)
    : popup(other.popup), hasShown(other.hasShown), param(other.param), callback(other.callback) {}

void Scene::PopupItem::CopyTo(PopupItem& other) const {
  other.popup = popup;
  other.hasShown = hasShown;
  other.param = param;
  other.callback = callback;
}

void Scene::PopupItem::Next() {
  if (queue_.empty()) return;
  // Taken out before the erase, which shifts the other followers down over the front slot.
  PopupItem first = std::move(queue_.front());
  queue_.erase(queue_.begin());
  popup = first.popup;
  param = std::move(first.param);
  callback = std::move(first.callback);
  hasShown = false;
}
