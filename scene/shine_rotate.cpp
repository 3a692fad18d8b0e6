/*
 * Scales each axis speed by frame time, keeping the turn independent of frame rate.
 */
#include "scene/shine_rotate.h"

#include "engine/time.h"
#include "engine/transform.h"

void ShineRotate::Update() {
  const float dt = engine::Time::deltaTime();
  transform().Rotate({xSpeed * dt, ySpeed * dt, zSpeed * dt});
}
