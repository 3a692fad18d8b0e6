#pragma once
// "HexagonSpotlight": the spotlight with a hexagon for a hole (turned 30 degrees, and left so).

#include "scene/spotlight_transition.h"

class HexagonSpotlightTransition final : public SpotlightTransition {
 public:
  HexagonSpotlightTransition() : SpotlightTransition("HexagonSpotlight") {}
};
