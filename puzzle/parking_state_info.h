#pragma once
// Where the current shot lands: the landing cell, and the world impact point the landing bounce starts
// from (the cell's centre plus half a row along the final flight direction). One per controller.

#include "engine/math/vector3.h"
#include "platform/point.h"

class ParkingStateInfo {
 public:
  engine::Vector3 destPosition{};
  Point destPoint{};
};
