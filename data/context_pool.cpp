#include "data/context_pool.h"

#include <algorithm>

#include "engine/engine.h"
#include "platform/debugger.h"

namespace Data {
namespace {

// Holders kept in other statics may die after the pool at exit; they then have nothing to leave.
constinit bool poolAlive = true;

struct Pool {
  std::vector<IContextHolder*> instances;
  ~Pool() { poolAlive = false; }
};

std::vector<IContextHolder*>& Instances() {
  static Pool pool;
  return pool.instances;
}

void HookReset() {
  static bool hooked = false;
  if (hooked) return;
  hooked = true;
  engine::Engine::AddResetHook([] { ContextPool::Reset(); });
}

}  // namespace

void ContextPool::Add(IContextHolder* holder) {
  HookReset();
  Instances().push_back(holder);
}

void ContextPool::Remove(IContextHolder* holder) {
  if (!poolAlive) return;
  auto& v = Instances();
  // A root frees its holders oldest first, so the one leaving is near the front.
  auto it = std::find(v.begin(), v.end(), holder);
  if (it != v.end()) v.erase(it);
}

void ContextPool::Reset() { Instances().clear(); }

const std::vector<IContextHolder*>& ContextPool::list() { return Instances(); }

void ContextPool::LoadAllContext() {
  Hollyfen::Debugger::Log("LoadAllContext");
  auto& v = Instances();
  for (size_t i = 0; i < v.size(); ++i) v[i]->LoadContext();
}

void ContextPool::SaveAllContext() {
  Hollyfen::Debugger::Log("SaveAllContext");
  auto& v = Instances();
  for (size_t i = 0; i < v.size(); ++i) v[i]->SaveContext();
}

}  // namespace Data
