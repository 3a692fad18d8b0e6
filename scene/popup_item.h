#pragma once
// One entry of the popup stack: the popup, its parameter, its opener's close callback and the
// followers queued behind it, which take its place one by one as it closes.

#include <any>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "scene/scene.h"

class Scene::PopupItem {
 public:
  engine::Ref<engine::GameObject> popup;
  bool hasShown = false;  // its show has been started
  std::any param;
  PopupCallback callback;

  PopupItem(engine::GameObject* popup, std::any param, PopupCallback callback);
  // Copies the popup, param, callback and hasShown; the copy has no followers.
  PopupItem(const PopupItem& other);
  PopupItem(PopupItem&&) noexcept = default;
  PopupItem& operator=(PopupItem&&) noexcept = default;
  PopupItem& operator=(const PopupItem&) = delete;

  // Copies the same four fields into `other`, leaving its followers alone.
  void CopyTo(PopupItem& other) const;
  bool HasNext() const { return !queue_.empty(); }
  void Append(PopupItem item) { queue_.push_back(std::move(item)); }
  // The first follower moves into this entry (not shown yet), which keeps the others.
  void Next();
  const std::vector<PopupItem>& queue() const { return queue_; }
  void ClearQueue() { queue_.clear(); }

 private:
  std::vector<PopupItem> queue_;  // first in, first out
};
