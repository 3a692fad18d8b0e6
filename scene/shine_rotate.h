#pragma once
// Turns its object about its own axes every frame by (xSpeed, ySpeed, zSpeed) degrees per second
// (the black hole's glow).

#include "engine/component.h"

class ShineRotate : public engine::Component {
 public:
  float xSpeed = 0;
  float ySpeed = 0;
  float zSpeed = 0;

  void Update() override;
};
