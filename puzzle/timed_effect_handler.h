#pragma once
// A pooled effect that plays what its template animates on activation and ends after a fixed time
// (the crashes, crackers, burnings, the lightning and the magic burst). Play starts its routine on
// its own object, so the routine ends early if the object is put away.

#include <string_view>

#include "puzzle/pooled_effect.h"

class TimedEffectHandler : public PooledEffect {
 public:
  // Seconds from Play to the return to the pool.
  float lifetime() const { return lifetime_; }
  void Play();

 protected:
  TimedEffectHandler(float lifetime, std::string_view className) : lifetime_(lifetime), className_(className) {}
  // The first step, before the wait.
  virtual void OnPlay() {}

 private:
  float lifetime_;
  std::string_view className_;
};
