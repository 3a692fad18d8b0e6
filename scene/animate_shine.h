#pragma once
// A shine authored on some objects that does nothing at run time; kept so those objects still build.

#include "engine/component.h"

class AnimateShine : public engine::Component {
 public:
  float animateSec = 8;
};
