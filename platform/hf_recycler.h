#pragma once
// The component every pooled object carries: its pool state, and how it is put away and brought back.
// Subclasses may override the three hooks to keep extra state in step with the pool.

#include <cstdint>

#include "engine/component.h"

namespace Hollyfen {

namespace detail {
struct PoolList;
}

enum class RECYCLE_STATE : int32_t {
  ABANDONED = 0,  // given back, not yet available
  PREPARED = 1,   // available
  OCCUPIED = 2,   // in use
};

class HFRecycler : public engine::Component {
 public:
  RECYCLE_STATE State = RECYCLE_STATE::PREPARED;

  // True while the object is put away (inactive).
  virtual bool IsRecycleable() const;
  // Puts the object away.
  virtual void Release();
  // Brings the object back into play.
  virtual void Reset();

  bool IsPrepared() const { return State == RECYCLE_STATE::PREPARED && IsRecycleable(); }
  // The frame in which the pool last took it back.
  int abandonedFrame() const { return abandonedFrame_; }

 private:
  friend class HFPool;
  int abandonedFrame_ = 0;              // frame of the last return; the object waits for a later frame
  detail::PoolList* pool_ = nullptr;    // the list it was made for, none for objects made elsewhere
  size_t poolIndex_ = 0;                // its place in that list
};

}  // namespace Hollyfen
