#pragma once
// "StarSpotlight": the spotlight with a five-pointed star for a hole.

#include "scene/spotlight_transition.h"

class StarSpotlightTransition final : public SpotlightTransition {
 public:
  StarSpotlightTransition() : SpotlightTransition("StarSpotlight") {}
};
