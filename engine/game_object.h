#pragma once
// A scene object: name, tag, activation, ordered children, ordered components and a transform.
// The engine owns every object; callers keep Ref<> handles across frames.

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/resources.h"
#include "engine/transform.h"

namespace engine {

class EngineScene;

class GameObject final : public Object {
 public:
  ~GameObject() override;

  // Made in the active engine scene (or the one being built), active, at the top of the hierarchy
  // unless a parent is given.
  static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
  // A fresh copy of a registered template; it wakes inside the call when it ends up active.
  static GameObject* Instantiate(std::string_view templateName, GameObject* parent = nullptr);
  static GameObject* Instantiate(std::string_view templateName, Vector3 position, Quaternion rotation,
                                 GameObject* parent = nullptr);
  // A copy that is made inactive, so nothing in it wakes until it is activated.
  static GameObject* InstantiateInactive(std::string_view templateName, GameObject* parent = nullptr);
  // The same from a builder the caller holds (a template it looked up once), the copy named `name`.
  static GameObject* Instantiate(const Resources::TemplateBuilder& builder, std::string name, Vector3 position,
                                 Quaternion rotation, GameObject* parent = nullptr);

  // Lookups among loaded engine scenes. Find takes a name or an "a/b/c" path and sees active objects only.
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindIncludingInactive(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  // Render and physics layer, 0..31: cameras draw and ray casts hit the layers in their masks.
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer < 0 ? 0 : (layer > 31 ? 31 : layer); }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  GameObject* parent() const { return parent_; }
  GameObject* root();
  const std::vector<GameObject*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  bool IsChildOf(const GameObject* ancestor) const;
  // worldPositionStays keeps the world placement; false keeps the local one.
  void SetParent(GameObject* parent, bool worldPositionStays = true);

  // A direct child by name, or a path "a/b/c" of direct children; inactive ones count.
  GameObject* FindChild(std::string_view nameOrPath) const;
  // This object's descendants, depth first, inactive ones included.
  GameObject* FindDescendant(std::string_view name) const;
  std::string Path() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetOrAddComponent();
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Messages reach only objects active in the hierarchy; every component answering the name gets it,
  // disabled ones too. A required message nobody answers logs an error. Returns the number of receivers.
  int SendMessage(std::string_view name, const std::any& param = {},
                  SendMessageOptions options = SendMessageOptions::RequireReceiver);
  int BroadcastMessage(std::string_view name, const std::any& param = {},
                       SendMessageOptions options = SendMessageOptions::RequireReceiver);

  // Keep-alive objects survive engine-scene changes (applies to the object's root).
  void DontDestroyOnLoad();
  bool keepAlive() const;
  EngineScene* scene() const { return scene_; }

 protected:
  void DestroyNow() override;

 private:
  friend class Engine;
  friend class Component;
  friend class EngineScene;
  explicit GameObject(std::string name);
  static GameObject* CreateInternal(std::string name, GameObject* parent, bool dormant);
  static GameObject* Build(std::string_view templateName, GameObject* parent, const Vector3* position,
                           const Quaternion* rotation, bool asleep);
  static GameObject* BuildFrom(const Resources::TemplateBuilder& builder, std::string name, GameObject* parent,
                               const Vector3* position, const Quaternion* rotation, bool asleep);
  bool ShouldBeActive() const;

  void AttachComponent(std::unique_ptr<Component> c, unsigned callbacks);
  void RemoveComponent(Component* c);
  // Runs the activation callbacks of this subtree after its activity in the hierarchy changed.
  void PropagateActive(bool active);
  void SetSceneRecursive(EngineScene* scene);
  int DeliverMessage(std::string_view name, const std::any& param);
  void CollectInChildren(std::vector<GameObject*>& out, bool includeInactive) const;

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
  bool dormant_ = false;  // being built: nothing under it wakes until it is finished
  GameObject* parent_ = nullptr;
  EngineScene* scene_ = nullptr;
  int storeIndex_ = -1;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform transform_;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = owned.get();
  AttachComponent(std::move(owned), Component::CallbackMaskOf<T>());
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (!c->destroying_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
T* GameObject::GetOrAddComponent() {
  if (T* t = GetComponent<T>()) return t;
  return AddComponent<T>();
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (!c->destroying_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (includeInactive || activeInHierarchy_)
    if (T* t = GetComponent<T>()) return t;
  for (GameObject* child : children_)
    if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<GameObject*> objects;
  CollectInChildren(objects, includeInactive);
  std::vector<T*> out;
  for (GameObject* go : objects)
    for (T* t : go->GetComponents<T>()) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* go = this; go; go = go->parent_)
    if (T* t = go->GetComponent<T>()) return t;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

}  // namespace engine
