#pragma once
// "Custom": the spotlight with the custom image "transition/spotImg" for a hole, from then on for every
// spotlight.

#include "scene/spotlight_transition.h"

class CustomTransition final : public SpotlightTransition {
 public:
  CustomTransition() : SpotlightTransition("Custom") {}
};
