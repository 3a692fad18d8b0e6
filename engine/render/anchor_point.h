#pragma once
// Nine points of a rectangle, numbered 0..8 from the lower left to the upper right, row by row, as
// the 2D toolkit numbers its sprite and camera anchors.

namespace engine {

enum class AnchorPoint { LowerLeft, LowerCenter, LowerRight, MiddleLeft, MiddleCenter, MiddleRight, UpperLeft, UpperCenter, UpperRight };

}  // namespace engine
