#pragma once
// Starts its object's particle burst each time the object is shown, late in that frame: a pooled effect
// is shown by the pool before its caller places it, and a burst started at once would leave from
// wherever the effect stood before.

#include "engine/component.h"

class BurstOnShow : public engine::Component {
 public:
  void OnEnable() override { pending_ = true; }
  void LateUpdate() override;

 private:
  bool pending_ = false;
};
