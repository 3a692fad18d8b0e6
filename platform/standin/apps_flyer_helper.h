#pragma once
// Stand-in for the attribution shell on the module object: it initialises, and so takes its Context
// slot, only while the consent gate is open.

#include "engine/component.h"

class AppsFlyerHelper : public engine::Component {
 public:
  void Awake() override;
  void Init();
  bool initialised() const { return initialised_; }

 private:
  bool initialised_ = false;
};
