#pragma once
// What the small self-running animations share: each stores the value it animates as its rest value
// when it wakes. Starting stops the sequence it holds, puts the rest value back, builds a new
// sequence into `seq` and plays it; stopping stops it where it stands. Disabling the object stops
// it; the members that start on enable start again from the rest value when it comes back.

#include "engine/component.h"
#include "engine/math/vector3.h"
#include "engine/transform.h"
#include "engine/tween/sequence.h"

class SelfAnimation : public engine::Component {
 public:
  engine::Sequence seq;

  void OnDisable() override { Stop(); }

 protected:
  void Restart();
  virtual void Stop() { seq.Kill(); }
  // Puts the stored rest value back.
  virtual void Rest() = 0;
  virtual engine::Sequence Build() = 0;

  // An endless pulse of the local scale to `to` and back to `rest`, `duration` seconds each way.
  static engine::Sequence Pulse(engine::Transform& t, engine::Vector3 to, engine::Vector3 rest, float duration);
};
