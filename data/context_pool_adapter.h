#pragma once
// Forwards to ContextPool; the data loaders go through it.

#include "data/context_pool.h"

namespace Data {

class ContextPoolAdapter {
 public:
  static void LoadAllContext() { ContextPool::LoadAllContext(); }
  static void SaveAllContext() { ContextPool::SaveAllContext(); }
  static void Reset() { ContextPool::Reset(); }
};

}  // namespace Data
