#include "data/context_pool.h"

#include <algorithm>

#include "engine/engine.h"
#include "platform/debugger.h"

namespace Data {
namespace {

// Holders kept in other statics may die after the pool at exit; they then have nothing to leave.
constinit bool poolAlive = true;

// Holders that leave are marked empty and swept once they are half the list, so removing is constant
// time whatever order a data root frees its holders in.
struct Pool {
  std::vector<IContextHolder*> instances;
  size_t empty = 0;
  ~Pool() { poolAlive = false; }
};

Pool& State() {
  static Pool pool;
  return pool;
}

const bool resetHooked = (engine::Engine::AddResetHook([] { ContextPool::Reset(); }), true);

}  // namespace

void ContextPool::Add(IContextHolder* holder) {
  Pool& pool = State();
  holder->poolSlot_ = pool.instances.size();
  pool.instances.push_back(holder);
}

void ContextPool::Remove(IContextHolder* holder) {
  if (!poolAlive) return;
  Pool& pool = State();
  auto& v = pool.instances;
  const size_t slot = holder->poolSlot_;
  if (slot >= v.size() || v[slot] != holder) return;  // not in the pool (it was reset since)
  holder->poolSlot_ = static_cast<size_t>(-1);
  v[slot] = nullptr;
  ++pool.empty;
  while (!v.empty() && v.back() == nullptr) {
    v.pop_back();
    --pool.empty;
  }
  if (pool.empty * 2 > v.size()) Sweep();
}

void ContextPool::Sweep() {
  Pool& pool = State();
  auto& v = pool.instances;
  size_t kept = 0;
  for (IContextHolder* h : v) {
    if (h == nullptr) continue;
    h->poolSlot_ = kept;
    v[kept++] = h;
  }
  v.resize(kept);
  pool.empty = 0;
}

void ContextPool::Reset() {
  Pool& pool = State();
  pool.instances.clear();
  pool.empty = 0;
}

const std::vector<IContextHolder*>& ContextPool::list() {
  if (State().empty != 0) Sweep();
  return State().instances;
}

void ContextPool::LoadAllContext() {
  Hollyfen::Debugger::Log("LoadAllContext");
  auto& v = State().instances;
  for (size_t i = 0; i < v.size(); ++i)
    if (v[i] != nullptr) v[i]->LoadContext();
}

void ContextPool::SaveAllContext() {
  Hollyfen::Debugger::Log("SaveAllContext");
  auto& v = State().instances;
  for (size_t i = 0; i < v.size(); ++i)
    if (v[i] != nullptr) v[i]->SaveContext();
}

}  // namespace Data
