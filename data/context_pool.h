#pragma once
// The registry of every record holder created since the last reset, in order of creation. Holders
// leave it when they are destroyed, so it never points at a dead one. Engine::Reset empties it.

#include <vector>

#include "data/i_context_holder.h"

namespace Data {

class ContextPool {
 public:
  static void Add(IContextHolder* holder);
  // Called by a holder that goes away.
  static void Remove(IContextHolder* holder);
  static void Reset();
  static const std::vector<IContextHolder*>& list();
  // Log "LoadAllContext" / "SaveAllContext", then load or save every holder in registration order.
  static void LoadAllContext();
  static void SaveAllContext();

 private:
  // Drops the marks of holders that left.
  static void Sweep();
};

}  // namespace Data
