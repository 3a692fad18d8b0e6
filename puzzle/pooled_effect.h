#pragma once
// Base of the pooled effects that end by themselves: each gives itself back to its pool when its time
// is up, so its pool entry is reused and never lost. One put away while still in use (its parent was
// deactivated under it) goes back at once, for the same reason.

#include <string_view>

#include "engine/math/vector3.h"
#include "engine/routine.h"
#include "engine/render/renderer.h"
#include "engine/transform.h"
#include "engine/tween/sequence.h"
#include "platform/hf_recycler.h"

class PooledEffect : public Hollyfen::HFRecycler {
 public:
  // The data-exchange hook the pooled views share; effects that need none leave it empty.
  virtual void DoDataExchange() {}

  void OnDisable() override;

 protected:
  // Gives the object back to the pool, unless it is already back.
  void ReturnToPool();
  // Waits `seconds` on this effect's own object, then checks that the object still stands (an
  // assertion "<className>  == null" when not) and gives it back.
  engine::Routine CoReturnAfter(float seconds, std::string_view className);
  // Plays `seq`, and gives the object back when it completes.
  void ReturnWhenDone(engine::Sequence& seq);
  // When a floating text or marker moves and fades, in seconds from its start.
  struct FloatTiming {
    engine::Vector3 by;  // the move, from where it stands now
    float moveAt, moveFor;
    float fadeAt, fadeFor;
  };
  // The float of the texts and markers, played and then back to the pool: scale 0.5 at once, then 1.2
  // in 0.15 s with a short overshoot and back to 1 in the next 0.15 s; the move and the fade of
  // `renderer` to transparent white as `timing` says.
  void FloatAway(engine::Renderer* renderer, const FloatTiming& timing);
  // The id of this effect's tweens, so a put-away effect stops what it started.
  int TweenId() const { return GetInstanceID(); }
};
