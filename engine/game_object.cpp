/*
 * Keeps the tree of game objects and runs their components' lifecycle callbacks. The engine owns
 * the objects, each object owns its components, and the parent, child and root links are plain
 * pointers that must be kept in step. Creating, moving, switching and building from a template all
 * end by asking ShouldBeActive for the wanted state and calling PropagateActive where a change is
 * due. Callbacks can change or destroy objects on the way, so the walks hold Ref handles and test
 * them again. Destruction runs the callbacks first and frees afterwards.
 */
#include "engine/game_object.h"

#include <algorithm>
#include <exception>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace engine {
namespace {

// Calls one lifecycle callback, logging what it throws as the engines do.
template <class Fn>
void Guard(const char* what, Fn&& fn) {
  // Catches std::exception and what derives from it; other thrown types go on to the caller. After
  // a logged exception the caller carries on as if the callback had returned.
  try {
    fn();
  } catch (const std::exception& ex) {
    Log::Exception(std::string("Exception in ") + what + ": " + ex.what());
  }
}

// Empty parts are dropped, so "/A//B/" gives A and B, and "" or "/" gives no parts. The views
// point into the caller's text, which must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    if (slash > start) parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}

std::vector<Ref<Component>> Snapshot(const std::vector<std::unique_ptr<Component>>& list) {
  std::vector<Ref<Component>> out;
  out.reserve(list.size());
  for (const auto& c : list) out.emplace_back(c.get());
  return out;
}

// Handles taken before callbacks run, kept inline for the usual handful so that activating pooled
// objects allocates nothing.
template <class T, size_t N = 8>
class HandleSnapshot {
 public:
  template <class Range, class Get>
  HandleSnapshot(const Range& range, Get get) : size_(range.size()) {
    // The handles lie wholly inline or wholly on the heap: 8 stay inline, 9 all go to the heap.
    // The index operator makes the same test, so the two must agree.
    if (size_ > N) heap_.reserve(size_);
    size_t i = 0;
    for (const auto& item : range) {
      if (size_ > N) heap_.emplace_back(get(item));
      else inline_[i].Reset(get(item));
      ++i;
    }
  }
  size_t size() const { return size_; }
  Ref<T>& operator[](size_t i) { return size_ > N ? heap_[i] : inline_[i]; }

 private:
  size_t size_;
  Ref<T> inline_[N];
  std::vector<Ref<T>> heap_;
};

// Checks an object before its children, in sibling order. When inactive objects are left out, an
// inactive one ends the search of its whole branch, as nothing under it can be active.
GameObject* FindDepthFirst(GameObject* go, std::string_view name, bool includeInactive) {
  if (!includeInactive && !go->activeInHierarchy()) return nullptr;
  if (go->name() == name) return go;
  for (GameObject* child : go->children())
    if (GameObject* f = FindDepthFirst(child, name, includeInactive)) return f;
  return nullptr;
}

}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(this) {}

// Frees the components while the name, transform and links are still there, since members are
// destroyed after this body.
GameObject::~GameObject() { components_.clear(); }

// A new object goes to the engine, then into one list: its parent's children or its scene's roots.
// A parent that is being destroyed is passed over, and the object becomes a root.
GameObject* GameObject::CreateInternal(std::string name, GameObject* parent, bool dormant) {
  Engine& e = Engine::Get();
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject* go = owned.get();
  e.AddObject(std::move(owned));
  if (parent && !parent->destroying_) {
    go->parent_ = parent;
    go->scene_ = parent->scene_;
    parent->children_.push_back(go);
  } else {
    go->scene_ = e.TargetScene();
    go->scene_->roots_.push_back(go);
    if (e.buildTarget_) {
      // Objects made while a scene is built wake together once the whole scene exists.
      go->dormant_ = true;
      e.dormantRoots_.push_back(go);
    }
  }
  if (dormant) go->dormant_ = true;
  // There are no components yet, so this sets the flag and calls nothing. Components added later
  // to an active object wake in AttachComponent.
  if (go->ShouldBeActive()) go->PropagateActive(true);
  return go;
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  return CreateInternal(std::move(name), parent, false);
}

GameObject* GameObject::Build(std::string_view templateName, GameObject* parent, const Vector3* position,
                              const Quaternion* rotation, bool asleep) {
  const Resources::TemplateBuilder* found = Resources::FindTemplate(templateName);
  if (!found) {
    Log::Error("Instantiate: no template named '" + std::string(templateName) + "'");
    return nullptr;
  }
  Resources::TemplateBuilder builder = *found;  // the builder may register more templates
  return BuildFrom(builder, std::string(templateName), parent, position, rotation, asleep);
}

// Builds the tree under a sleeping, parentless root, so the builder can add components and
// children without waking them. A root made without a parent during a scene build stays asleep
// until that scene wakes its roots.
GameObject* GameObject::BuildFrom(const Resources::TemplateBuilder& builder, std::string name, GameObject* parent,
                                  const Vector3* position, const Quaternion* rotation, bool asleep) {
  Engine& e = Engine::Get();
  bool sceneBuilding = e.buildTarget_ != nullptr && parent == nullptr;
  GameObject* root = CreateInternal(std::move(name), nullptr, true);
  // The builder and, later, the wake callbacks may destroy the root; the handle then reads null
  // and so does the result.
  Ref<GameObject> keep(root);
  Guard("template builder", [&] { builder(*root); });
  if (!keep) return nullptr;
  // Has to precede SetParent, which clears dormant_ and would wake the tree under an active
  // parent.
  if (asleep) root->activeSelf_ = false;  // still dormant: nothing has woken
  if (parent) root->SetParent(parent, false);
  // Set after parenting, because SetPosition takes a world position and SetParent, called with
  // false, keeps the local values.
  if (position) root->transform_.SetPosition(*position);
  if (rotation) root->transform_.SetRotation(*rotation);
  if (!sceneBuilding) root->dormant_ = false;
  // SetParent may already have woken the tree; the second test keeps it from being woken again.
  if (root->ShouldBeActive() && !root->activeInHierarchy_) root->PropagateActive(true);
  return keep.get();
}

GameObject* GameObject::Instantiate(std::string_view templateName, GameObject* parent) {
  return Build(templateName, parent, nullptr, nullptr, false);
}

GameObject* GameObject::Instantiate(std::string_view templateName, Vector3 position, Quaternion rotation,
                                    GameObject* parent) {
  return Build(templateName, parent, &position, &rotation, false);
}

GameObject* GameObject::InstantiateInactive(std::string_view templateName, GameObject* parent) {
  return Build(templateName, parent, nullptr, nullptr, true);
}

GameObject* GameObject::Instantiate(const Resources::TemplateBuilder& builder, std::string name, Vector3 position,
                                    Quaternion rotation, GameObject* parent) {
  if (!builder) {
    Log::Error("Instantiate: empty builder for '" + name + "'");
    return nullptr;
  }
  return BuildFrom(builder, std::move(name), parent, &position, &rotation, false);
}

// A plain name is searched depth first under each root. In "A/B" the A may stand at any depth, but
// B must be its direct child. If one walk ends at nothing or at an inactive object, the next A is
// tried.
GameObject* GameObject::Find(std::string_view nameOrPath) {
  auto parts = SplitPath(nameOrPath);
  if (parts.empty()) return nullptr;
  for (GameObject* root : Engine::Get().AllRootObjects()) {
    if (parts.size() == 1) {
      if (GameObject* f = FindDepthFirst(root, parts[0], false)) return f;
      continue;
    }
    // A path starts at an object of the first name and walks down direct children.
    std::vector<GameObject*> starts;
    Engine::Get().ForEachObject([&](GameObject* go) {
      if (go->name() == parts[0] && go->root() == root) starts.push_back(go);
    }, false);
    for (GameObject* s : starts) {
      GameObject* cur = s;
      for (size_t i = 1; cur && i < parts.size(); ++i) cur = cur->FindChild(parts[i]);
      if (cur && cur->activeInHierarchy()) return cur;
    }
  }
  return nullptr;
}

// Takes the text as one name and does not split it at slashes.
GameObject* GameObject::FindIncludingInactive(std::string_view name) {
  for (GameObject* root : Engine::Get().AllRootObjects())
    if (GameObject* f = FindDepthFirst(root, name, true)) return f;
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  Engine::Get().ForEachObject([&](GameObject* go) {
    if (!found && go->tag_ == tag) found = go;
  }, false);
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  Engine::Get().ForEachObject([&](GameObject* go) {
    if (go->tag_ == tag) out.push_back(go);
  }, false);
  return out;
}

// Works out the state the object should have; activeInHierarchy_ holds the state it has. It looks
// just one level up, so a parent's flag must be set before its children are asked.
bool GameObject::ShouldBeActive() const {
  return activeSelf_ && !dormant_ && !destroying_ && (parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  bool should = ShouldBeActive();
  if (should != activeInHierarchy_) PropagateActive(should);
}

// Switches this object's components in order, then its children. The flag is set before the first
// callback, so that callbacks see the new state and a nested switch can be noticed.
void GameObject::PropagateActive(bool active) {
  Engine& e = Engine::Get();
  activeInHierarchy_ = active;
  if (!components_.empty()) {
    // Callbacks may add, remove or destroy components; walk a snapshot of handles.
    HandleSnapshot<Component> comps(components_, [](const std::unique_ptr<Component>& c) { return c.get(); });
    for (size_t ci = 0; ci < comps.size(); ++ci) {
      Ref<Component>& rc = comps[ci];
      if (activeInHierarchy_ != active) return;  // a callback flipped us again; that flip did the rest
      Component* c = rc.get();
      if (!c || c->destroying_ || c->gameObject_ != this) continue;
      if (active) {
        // Awake runs once in a component's life, even for a disabled one; OnEnable also needs
        // enabled_. After Awake the component may be gone or the object switched off, hence the
        // second look.
        if (!c->awoken_) {
          c->awoken_ = true;
          Guard("Awake", [&] { c->Awake(); });
          if (!rc || activeInHierarchy_ != active) continue;
        }
        if (c->enabled_ && !c->live_) {
          e.MakeLive(c);
          Guard("OnEnable", [&] { c->OnEnable(); });
        }
      } else if (c->live_) {
        // Cleared before OnDisable, so that code reached from the callback finds the component
        // already down.
        c->live_ = false;
        e.Delist(c);
        Guard("OnDisable", [&] { c->OnDisable(); });
        if (rc) c->StopAllRoutines();
      }
    }
  }
  if (children_.empty()) return;
  HandleSnapshot<GameObject> kids(children_, [](GameObject* g) { return g; });
  for (size_t ki = 0; ki < kids.size(); ++ki) {
    if (activeInHierarchy_ != active) return;
    GameObject* child = kids[ki].get();
    // A callback may have destroyed or moved the child; a move has already settled its state in
    // SetParent.
    if (!child || child->parent_ != this) continue;
    bool should = child->ShouldBeActive();
    if (child->activeInHierarchy_ != should) child->PropagateActive(should);
  }
}

GameObject* GameObject::root() {
  GameObject* go = this;
  while (go->parent_) go = go->parent_;
  return go;
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index];
}

int GameObject::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  // The object is already out of the list, so the index counts the others: among three objects, 5
  // becomes 2, the end. SetAsLastSibling relies on this clamp.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* go = this; go; go = go->parent_)
    if (go == ancestor) return true;
  return false;
}

void GameObject::SetSceneRecursive(EngineScene* scene) {
  scene_ = scene;
  for (GameObject* c : children_) c->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && (parent == this || parent->IsChildOf(this))) {
    Log::Error("SetParent: '" + name_ + "' cannot become a child of its own descendant");
    return;
  }
  if (parent && parent->destroying_) return;
  Vector3 worldPos, worldScale;
  Quaternion worldRot;
  // World values depend on the parent chain, so they are read before the old link is cut.
  if (worldPositionStays) {
    worldPos = transform_.position();
    worldRot = transform_.rotation();
    worldScale = transform_.lossyScale();
  }
  auto& oldList = parent_ ? parent_->children_ : scene_->roots_;
  std::erase(oldList, this);
  Engine& e = Engine::Get();
  if (!parent_ && dormant_ && parent) {
    // A root made while a scene is built sleeps until the scene wakes its roots; moved under a parent
    // it is no longer one of them, so it wakes with that parent instead of sleeping for good.
    std::erase_if(e.dormantRoots_, [this](const Ref<GameObject>& r) { return r.get() == this; });
    dormant_ = false;
  } else if (!parent_) {
    std::erase_if(e.dormantRoots_, [this](const Ref<GameObject>& r) { return r.get() == this; });
  }
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(this);
    SetSceneRecursive(parent->scene_);
  } else {
    if (!scene_ || !scene_->loaded_) SetSceneRecursive(e.TargetScene());
    scene_->roots_.push_back(this);
  }
  if (worldPositionStays) {
    transform_.SetPosition(worldPos);
    transform_.SetRotation(worldRot);
    // Local scale is world scale over the parent's, axis by axis: world 3 under a parent of 2
    // gives 1.5. Where the parent's scale is 0 the world value is taken as it is.
    Vector3 ps = parent ? parent->transform_.lossyScale() : Vector3::one();
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
    transform_.SetLocalScale({safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)});
  }
  bool should = ShouldBeActive();
  if (should != activeInHierarchy_) PropagateActive(should);
}

// Takes the first match at each level and does not go back: with two children named A, "A/B" looks
// in the first alone. Inactive children count, and an empty path gives null.
GameObject* GameObject::FindChild(std::string_view nameOrPath) const {
  auto parts = SplitPath(nameOrPath);
  const GameObject* cur = this;
  for (auto part : parts) {
    const GameObject* next = nullptr;
    for (GameObject* c : cur->children_)
      if (c->name_ == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
  }
  return parts.empty() ? nullptr : const_cast<GameObject*>(cur);
}

GameObject* GameObject::FindDescendant(std::string_view name) const {
  for (GameObject* c : children_)
    if (GameObject* f = FindDepthFirst(c, name, true)) return f;
  return nullptr;
}

std::string GameObject::Path() const {
  std::string path = name_;
  for (const GameObject* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
  return path;
}

// Lists parents before their children; DestroyNow reads the list backwards for that reason.
void GameObject::CollectInChildren(std::vector<GameObject*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  out.push_back(const_cast<GameObject*>(this));
  for (GameObject* c : children_) c->CollectInChildren(out, includeInactive);
}

// On an active object Awake and OnEnable run before this returns; otherwise they wait for
// PropagateActive.
void GameObject::AttachComponent(std::unique_ptr<Component> owned, unsigned callbacks) {
  Component* c = owned.get();
  c->gameObject_ = this;
  c->callbacks_ = callbacks;
  components_.push_back(std::move(owned));
  if (!activeInHierarchy_) return;
  Engine& e = Engine::Get();
  Ref<Component> alive(c);
  c->awoken_ = true;
  Guard("Awake", [&] { c->Awake(); });
  if (!alive || !activeInHierarchy_) return;
  if (c->enabled_ && !c->live_) {
    e.MakeLive(c);
    Guard("OnEnable", [&] { c->OnEnable(); });
  }
}

void GameObject::RemoveComponent(Component* c) {
  auto it = std::find_if(components_.begin(), components_.end(), [c](const auto& p) { return p.get() == c; });
  if (it == components_.end()) return;
  // Taken out of the list first and freed at the end of this function, so its destructor finds a
  // list without it. No lifecycle callback is called here.
  std::unique_ptr<Component> doomed = std::move(*it);
  components_.erase(it);
}

int GameObject::DeliverMessage(std::string_view name, const std::any& param) {
  int n = 0;
  std::vector<Ref<Component>> targets = Snapshot(components_);
  for (auto& t : targets) {
    Component* c = t.get();
    if (!c || c->destroying_ || !activeInHierarchy_) continue;
    if (c->ReceiveMessage(name, param)) ++n;
  }
  return n;
}

int GameObject::SendMessage(std::string_view name, const std::any& param, SendMessageOptions options) {
  int n = activeInHierarchy_ ? DeliverMessage(name, param) : 0;
  if (n == 0 && options == SendMessageOptions::RequireReceiver)
    Log::Error("SendMessage " + std::string(name) + " has no receiver! (" + name_ + ")");
  return n;
}

// The receivers are fixed at the start: objects added by a receiver get nothing, and those gone or
// switched off before their turn are passed over.
int GameObject::BroadcastMessage(std::string_view name, const std::any& param, SendMessageOptions options) {
  int n = 0;
  std::vector<GameObject*> objects;
  CollectInChildren(objects, false);
  std::vector<Ref<GameObject>> refs(objects.begin(), objects.end());
  for (auto& r : refs)
    if (GameObject* go = r.get(); go && go->activeInHierarchy_) n += go->DeliverMessage(name, param);
  if (n == 0 && options == SendMessageOptions::RequireReceiver)
    Log::Error("BroadcastMessage " + std::string(name) + " has no receiver! (" + name_ + ")");
  return n;
}

void GameObject::DontDestroyOnLoad() {
  // The whole tree moves, even when this is called on a child, as scenes list roots alone.
  GameObject* r = root();
  Engine& e = Engine::Get();
  EngineScene* keep = e.keepAliveScene_;
  if (r->scene_ == keep) return;
  if (r->scene_) std::erase(r->scene_->roots_, r);
  r->SetSceneRecursive(keep);
  keep->roots_.push_back(r);
}

bool GameObject::keepAlive() const { return scene_ && scene_->keepAlive_; }

// Works in stages: OnDisable over the subtree, marking, OnDestroy, unlinking, freeing. A nested
// call on a marked object returns at once.
void GameObject::DestroyNow() {
  if (destroying_) return;
  Engine& e = Engine::Get();
  // Callbacks first, on the whole subtree, while every object still stands.
  if (activeInHierarchy_) PropagateActive(false);
  std::vector<GameObject*> subtree;
  CollectInChildren(subtree, true);
  // Marked before the first OnDestroy, so that no callback can hang a new or moved object under
  // one that is going.
  for (GameObject* go : subtree) go->destroying_ = true;
  std::vector<Ref<GameObject>> refs(subtree.begin(), subtree.end());
  for (auto& r : refs) {
    GameObject* go = r.get();
    if (!go) continue;
    std::vector<Ref<Component>> comps = Snapshot(go->components_);
    for (auto& rc : comps) {
      Component* c = rc.get();
      if (!c || c->destroying_) continue;
      c->destroying_ = true;
      c->StopAllRoutines();
      // A component that never woke gets no OnDestroy.
      if (c->awoken_) Guard("OnDestroy", [&] { c->OnDestroy(); });
      e.Delist(c);
    }
  }
  // Detach and free, children before parents.
  if (parent_)
    std::erase(parent_->children_, this);
  else if (scene_)
    std::erase(scene_->roots_, this);
  std::erase_if(e.dormantRoots_, [this](const Ref<GameObject>& r) { return r.get() == this; });
  // Listed again, because OnDestroy callbacks can change the tree.
  subtree.clear();
  CollectInChildren(subtree, true);
  std::vector<std::unique_ptr<GameObject>> doomed;
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    // Stops routines that OnDestroy callbacks may have started since the first stop.
    for (auto& c : (*it)->components_) c->StopAllRoutines();
    doomed.push_back(e.TakeObject(*it));
  }
  // Frees the objects together, after the last of them has been taken from the engine.
  doomed.clear();
}

}  // namespace engine
