/*
 * Hands out game objects by name and takes them back for reuse. The static calls reach one HFPool
 * through Instance, which finds or creates it, registers the listed templates and keeps the
 * recycling routine going. Take searches a name's list and falls back on MakeCopy; Give stamps the
 * object with the frame number and queues it, and PrepareReturned or a later Take makes it
 * prepared once that frame is over. Waking a copy can run component code that calls back into the
 * pool, so MakeCopy looks its map entry up again afterwards.
 */
#include "platform/hf_pool.h"

#include <algorithm>
#include <memory>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "platform/debugger.h"
#include "platform/task_manager.h"

namespace Hollyfen {
namespace {

using engine::GameObject;

// Does not own the pool: it points at the loaded settings asset or at the object held by Fallback.
HFPool* instance = nullptr;
std::unique_ptr<HFPool>& Fallback() {
  static std::unique_ptr<HFPool> fallback;
  return fallback;
}

const bool resetHooked = [] {
  engine::Engine::AddResetHook([] { HFPool::ResetForTests(); });
  return true;
}();

// Template names are ASCII; this keeps name lookups off the locale machinery.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string LowerCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = Lower(c);
  return out;
}

std::string JoinPath(const std::string& folder, std::string_view name) {
  return folder.empty() ? std::string(name) : folder + "/" + std::string(name);
}

// Builds a throw-away inactive copy, so nothing in it wakes, to see whether the template's root
// carries a recycler.
bool TemplateHasRecycler(std::string_view templateName) {
  GameObject* copy = GameObject::InstantiateInactive(templateName);
  bool has = copy && copy->GetComponent<HFRecycler>() != nullptr;
  if (copy) engine::Object::DestroyImmediate(copy);
  return has;
}

// Given back in an earlier frame: available, even when the recycling pass of this frame has not run yet.
bool ReturnedEarlier(const HFRecycler& r, int frame) {
  return r.State == RECYCLE_STATE::ABANDONED && r.abandonedFrame() < frame;
}

}  // namespace

// Ordering by lowered characters makes "Bubble" and "BUBBLE" equivalent keys, and taking string
// views lets a lookup in any case run without building a lowered string.
bool HFPool::NoCaseLess::operator()(std::string_view a, std::string_view b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return Lower(x) < Lower(y); });
}

// Every static call except Clear and ResetForTests comes through here. A pool that was cleared has
// initialized_ false and is set up again; a running one only has its recycling routine restarted
// if that has stopped, with at most one attempt per frame.
HFPool& HFPool::Instance() {
  (void)resetHooked;
  if (!instance) {
    instance = engine::Resources::Load<HFPool>(poolSettingsAssetName);
    if (!instance) {
      Fallback() = std::make_unique<HFPool>();
      instance = Fallback().get();
    }
  }
  HFPool& pool = *instance;
  if (!pool.initialized_) pool.Initialize();
  else if (pool.recyclingTried_ != engine::Time::frameCount() && !pool.recycling_.IsRunning()) pool.StartRecycling();
  return pool;
}

void HFPool::Initialize() {
  if (initialized_) return;
  initialized_ = true;  // set first: a template builder that reaches the pool must not start it twice
  for (const std::string& name : templates) {
    if (!engine::Resources::HasTemplate(name)) continue;  // an empty slot
    if (!Debugger::Assert(TemplateHasRecycler(name), name + " has not 'HFRecycler'")) continue;
    // The key is lowered but the template keeps its authored case: "Bubble" is stored under
    // "bubble" and still copied from "Bubble".
    Register(LowerCase(name), name);
  }
  StartRecycling();
}

void HFPool::StartRecycling() {
  if (recycling_.IsRunning()) return;
  // Recorded before the start, so if the routine does not run, Instance waits for another frame
  // number before it tries again.
  recyclingTried_ = engine::Time::frameCount();
  recycling_ = TaskManager::StartRoutine(CoRecycle());
}

engine::Routine HFPool::CoRecycle() {
  for (;;) {
    // Waiting comes first, so no pass runs in the frame that starts the routine.
    co_await engine::NextFrame{};
    PrepareReturned();
  }
}

void HFPool::PrepareReturned() {
  const int frame = engine::Time::frameCount();
  // Entries are in the order given back, so the first one from this frame ends the pass.
  while (queueHead_ < prepareQueue_.size() && prepareQueue_[queueHead_].frame < frame) {
    Returned& entry = prepareQueue_[queueHead_++];
    // An object destroyed while it waited gives null here, and its entry is just used up.
    HFRecycler* r = entry.recycler.get();
    // A later return of the same object waits for its own turn.
    if (r && ReturnedEarlier(*r, frame)) r->State = RECYCLE_STATE::PREPARED;
    entry.recycler.Reset();
  }
  // Used entries are skipped by index instead of being erased one by one. The front is cut off
  // only when at least 64 are used and they make up half the queue: with 150 entries that happens
  // at 75 used, not at 70. This keeps the cost of shifting the rest low.
  if (queueHead_ == prepareQueue_.size()) {
    prepareQueue_.clear();
    queueHead_ = 0;
  } else if (queueHead_ >= 64 && queueHead_ * 2 >= prepareQueue_.size()) {
    prepareQueue_.erase(prepareQueue_.begin(), prepareQueue_.begin() + static_cast<std::ptrdiff_t>(queueHead_));
    queueHead_ = 0;
  }
}

void HFPool::Register(std::string key, std::string moldTemplate) {
  // An existing key keeps its first template, so listing both "Marker" and "marker" registers only
  // the earlier one.
  auto [it, added] = pools_.try_emplace(std::move(key));
  if (added) it->second.moldTemplate = std::move(moldTemplate);
}

HFPool::Pool* HFPool::FindPool(std::string_view itemName) {
  // The cached pointer stays good while other names are added, because std::map does not move its
  // nodes; ClearPools must reset it. The name is compared with case here, so another spelling
  // merely takes the slower lookup. Misses are not remembered.
  if (lastPool_ && itemName == lastName_) return lastPool_;
  auto it = pools_.find(itemName);
  if (it == pools_.end()) return nullptr;
  lastName_.assign(itemName);
  lastPool_ = &it->second;
  return lastPool_;
}

void HFPool::CheckMold(std::string_view itemName, GameObject* parent) {
  if (FindPool(itemName)) return;
  std::string key = LowerCase(itemName);
  // The folder lookup uses the lowered name: "LEVEL" with the folder "Pooled" looks for
  // "Pooled/level".
  std::string path = JoinPath(templatePath, key);
  if (!engine::Resources::HasTemplate(path)) {
    Debugger::Assert(false, JoinPath(templatePath, itemName) + " is not located");
    return;
  }
  GameObject* mold = GameObject::InstantiateInactive(path, parent);
  if (!mold) return;
  if (!Debugger::Assert(mold->GetComponent<HFRecycler>() != nullptr, path + " has not 'HFRecycler'")) {
    engine::Object::DestroyImmediate(mold);
    return;
  }
  mold->SetName(key);
  Register(key, std::move(path));
  Pool& pool = pools_.find(key)->second;
  pool.asleep = true;
  // Kept apart from items, so the mold is never handed out or counted, yet ClearPools can still
  // destroy it.
  pool.mold = mold;
}

const std::string* HFPool::GetMold(std::string_view itemName) {
  auto it = pools_.find(itemName);
  if (it == pools_.end()) {
    std::string path = JoinPath(templatePath, itemName);
    if (!engine::Resources::HasTemplate(path)) {
      Debugger::Assert(false, "Can't load resource - " + std::string(itemName));
      return nullptr;
    }
    if (!Debugger::Assert(TemplateHasRecycler(path), path + " has not 'HFRecycler'")) return nullptr;
    it = pools_.try_emplace(LowerCase(itemName)).first;
    it->second.moldTemplate = std::move(path);
  }
  // Points into the map entry, so the result holds only until ClearPools empties the map.
  return &it->second.moldTemplate;
}

HFRecycler* HFPool::MakeCopy(std::string_view itemName, std::string objectName, GameObject* parent) {
  auto it = pools_.find(itemName);
  if (it == pools_.end()) return nullptr;
  std::string moldTemplate = it->second.moldTemplate;  // waking components may change the pool
  GameObject* go = it->second.asleep ? GameObject::InstantiateInactive(moldTemplate, parent)
                                     : GameObject::Instantiate(moldTemplate, parent);
  if (!go) return nullptr;
  HFRecycler* recycler = go->GetComponent<HFRecycler>();
  if (!recycler) {
    Debugger::Assert(false, moldTemplate + " has not 'HFRecycler'");
    engine::Object::DestroyImmediate(go);
    return nullptr;
  }
  go->SetName(std::move(objectName));
  // Instantiating may have woken components that cleared the pool, which would leave the earlier
  // iterator dangling.
  it = pools_.find(itemName);
  if (it == pools_.end()) return recycler;  // cleared meanwhile: the copy is no longer pooled
  Pool& pool = it->second;
  recycler->pool_ = &pool;
  // The slot the copy is about to fill; Give compares it with firstFree, so it must match the
  // position in items.
  recycler->poolIndex_ = pool.items.size();
  pool.items.emplace_back(recycler);
  return recycler;
}

// Removes empty handles while keeping the order of the rest, then renumbers them, since every
// poolIndex_ behind a removed handle has shifted. Setting firstFree to 0 is always valid; it only
// makes the next search longer.
void HFPool::Compact(Pool& pool) {
  std::erase_if(pool.items, [](const engine::Ref<HFRecycler>& r) { return !r; });
  for (size_t i = 0; i < pool.items.size(); ++i) pool.items[i]->poolIndex_ = i;
  pool.firstFree = 0;
  pool.dead = 0;
}

// Reuses the first prepared object at or after firstFree, or makes a new copy when there is none.
// Objects returned in this frame are passed over but remembered, as they become available without
// another call to Give.
GameObject* HFPool::Take(std::string_view itemName, GameObject* parent) {
  CheckMold(itemName, parent);
  Pool* listed = FindPool(itemName);
  if (!listed) {
    Debugger::Assert(false, "Can't find item - " + std::string(itemName));
    return nullptr;
  }
  Pool& pool = *listed;
  const int frame = engine::Time::frameCount();
  HFRecycler* found = nullptr;
  size_t firstWaiting = pool.items.size();  // given back this frame: available later without a new return
  size_t i = pool.firstFree;
  for (; i < pool.items.size(); ++i) {
    HFRecycler* r = pool.items[i].get();
    if (!r) {  // destroyed by someone else
      ++pool.dead;
      continue;
    }
    // Does the recycling pass's work early, so the result does not depend on whether that pass has
    // already run this frame.
    if (ReturnedEarlier(*r, frame)) r->State = RECYCLE_STATE::PREPARED;
    if (r->IsPrepared()) {
      found = r;
      break;
    }
    if (r->State == RECYCLE_STATE::ABANDONED) firstWaiting = std::min(firstWaiting, i);
  }
  // Example: item 0 is occupied, item 1 was returned this frame and item 2 is prepared. Item 2 is
  // taken, and firstFree becomes min(1, 3) = 1, so the next frame's search still meets item 1.
  pool.firstFree = std::min(firstWaiting, found ? i + 1 : pool.items.size());
  // With 33 dead handles, a list of 65 is compacted and one of 66 is not. The object already found
  // is unaffected, as only handles move.
  if (pool.dead > 32 && pool.dead * 2 > pool.items.size()) Compact(pool);
  if (found) {
    if (parent) found->gameObject()->SetParent(parent, false);
  } else {
    found = MakeCopy(itemName, std::string(itemName), parent);
    if (!found) return nullptr;
  }
  // Reset can run component code that destroys the object; the handle then turns empty and the
  // caller gets null instead of a dangling pointer.
  engine::Ref<HFRecycler> keep(found);
  // Occupied before it wakes, so a component that gives it back while waking is not overruled.
  found->State = RECYCLE_STATE::OCCUPIED;
  found->Reset();
  return keep ? keep->gameObject() : nullptr;
}

void HFPool::Give(HFRecycler& recycler) {
  const int frame = engine::Time::frameCount();
  recycler.State = RECYCLE_STATE::ABANDONED;
  recycler.abandonedFrame_ = frame;
  // Keeps the rule that nothing before firstFree is available. A recycler without a pool, such as
  // one made while the pool was being cleared, has no list to update.
  if (Pool* pool = recycler.pool_; pool && recycler.poolIndex_ < pool->firstFree) pool->firstFree = recycler.poolIndex_;
  prepareQueue_.push_back({engine::Ref<HFRecycler>(&recycler), frame});
  // Comes last, so the state, frame and queue entry are already set for any code that putting the
  // object away may run.
  recycler.Release();
}

void HFPool::WarmUp(std::string_view itemName, int count) {
  CheckMold(itemName);
  auto it = pools_.find(itemName);
  if (it == pools_.end()) {
    Debugger::Assert(false, "Can't find item - " + std::string(itemName));
    return;
  }
  // Drops empty handles first, so the size below counts only living objects.
  Compact(it->second);
  int have = static_cast<int>(it->second.items.size());
  // Signed arithmetic lets a pool that already holds enough skip the loop: count 3 with 5 held
  // gives -2. With count 10 and 5 held, five more are made, and their suffixes start at 0 again.
  for (int a = 0; a < count - have; ++a) {
    HFRecycler* r = MakeCopy(itemName, std::string(itemName) + "_" + std::to_string(a), nullptr);
    if (!r) return;
    r->Release();  // new recyclers are prepared: available at once
  }
}

// A null itemName means every pool.
std::vector<GameObject*> HFPool::Using(const std::string_view* itemName) const {
  std::vector<GameObject*> out;
  const int frame = engine::Time::frameCount();
  auto collect = [&out, frame](const Pool& pool) {
    // This is const and changes no state, so an object returned in an earlier frame that the pass
    // has not reached yet is recognised by its frame number. One returned in this frame is still
    // listed.
    for (const auto& r : pool.items)
      if (r && !r->IsPrepared() && !(ReturnedEarlier(*r, frame) && r->IsRecycleable())) out.push_back(r->gameObject());
  };
  if (itemName) {
    auto it = pools_.find(*itemName);
    if (it != pools_.end()) collect(it->second);
  } else {
    for (const auto& [key, pool] : pools_) collect(pool);
  }
  return out;
}

// Counts living objects only, as items may still hold empty handles. An unknown name gives 0 and
// is not registered.
size_t HFPool::PoolSize(std::string_view itemName) const {
  auto it = pools_.find(itemName);
  if (it == pools_.end()) return 0;
  return static_cast<size_t>(std::count_if(it->second.items.begin(), it->second.items.end(),
                                           [](const engine::Ref<HFRecycler>& r) { return r.alive(); }));
}

// Works in two steps: collect everything and empty the pool's own records, then destroy. Code that
// runs during destruction therefore finds no half-cleared lists. The recycling routine is left
// running and finds an empty queue.
void HFPool::ClearPools() {
  std::vector<engine::Ref<GameObject>> doomed;
  for (auto& [key, pool] : pools_) {
    for (auto& r : pool.items)
      if (r) {
        // The Pool this points to is freed by pools_.clear() below, and Give would otherwise write
        // to it.
        r->pool_ = nullptr;
        doomed.emplace_back(r->gameObject());
      }
    if (pool.mold) doomed.push_back(pool.mold);
  }
  pools_.clear();
  lastPool_ = nullptr;
  prepareQueue_.clear();
  queueHead_ = 0;
  initialized_ = false;
  for (auto& go : doomed)
    if (go) engine::Object::DestroyImmediate(go.get());
  engine::Resources::UnloadUnusedAssets();
}

// ----- static front -----

// The front finds the pool before it looks at the caller's objects: finding it may empty the pool after
// an engine-scene change, and that can destroy them.

GameObject* HFPool::GetItem(std::string_view itemName, GameObject* parent) {
  engine::Ref<GameObject> under(parent);
  HFPool& pool = Instance();
  // A parent was passed in but was destroyed while the pool was being found, so its pointer must
  // not be used.
  if (parent && !under) return nullptr;
  return pool.Take(itemName, parent);
}

void HFPool::Abandon(GameObject* go) {
  engine::Ref<GameObject> given(go);
  HFPool& pool = Instance();
  HFRecycler* recycler = given ? given->GetComponent<HFRecycler>() : nullptr;
  if (!recycler) {
    // Past this check go is either null or still alive, so its name can be read for the message.
    if (go && !given) return;  // emptied with the pool
    Debugger::Assert(false, (go ? go->name() : std::string("null")) + " is not 'HFRecycler' item");
    return;
  }
  pool.Give(*recycler);
}

void HFPool::WarmUpItem(std::string_view itemName, int count) { Instance().WarmUp(itemName, count); }

// Knows registered names only: a template found through templatePath counts from its first use,
// not before.
bool HFPool::Contains(std::string_view itemName) {
  HFPool& pool = Instance();
  return pool.pools_.find(itemName) != pool.pools_.end();
}

bool HFPool::IsOccupied(GameObject* go) {
  engine::Ref<GameObject> asked(go);
  // Called only for its effect of finding or starting the pool, before the object is looked at.
  Instance();
  if (go && !asked) return false;
  HFRecycler* recycler = go ? go->GetComponent<HFRecycler>() : nullptr;
  if (!recycler) {
    Debugger::LogError("HFPool.IsOccupied : " + (go ? go->name() : std::string("null")) +
                       " can not be managed, it has no HFRecycler");
    return false;
  }
  return recycler->State == RECYCLE_STATE::OCCUPIED;
}

std::vector<GameObject*> HFPool::GetUsingItems(std::string_view itemName) { return Instance().Using(&itemName); }

std::vector<GameObject*> HFPool::GetUsingItems() { return Instance().Using(nullptr); }

void HFPool::Clear() {
  // Does not create a pool merely to empty it.
  if (instance) instance->ClearPools();
}

void HFPool::ResetForTests() {
  // The pointer is dropped before the fallback it may refer to is destroyed.
  instance = nullptr;
  Fallback().reset();
}

}  // namespace Hollyfen
