#pragma once
// One camera's share of a frame: the renderers it sees (active, enabled, on a layer in its culling
// mask, inside its view), farther first and then by sorting order, each appending its draw items.
// Where every renderer stands is worked out once per walk and shared by that walk's cameras; the
// buffers are kept, so a steady frame allocates nothing.

#include <vector>

#include "engine/math/matrix4x4.h"
#include "engine/math/rect.h"

namespace engine {

class Camera;
class DrawList;
class Renderer;

class CameraWalk {
 public:
  // Where every enabled renderer stands now; call once before the cameras of one walk.
  void PlaceRenderers();
  // The camera's clear (when it clears with a colour) and what it sees, tagged as camera `index`;
  // `targetHeight` is the height in pixels of what it draws on (the screen or its target).
  void Draw(const Camera& camera, int index, float targetHeight, DrawList& list);

 private:
  struct Placed {
    Renderer* renderer;
    Matrix4x4 localToWorld;
    Bounds bounds;
    unsigned layerBit;
    int order;
    int id;
  };
  struct Visible {
    const Placed* placed;
    float depth;
    int order;
    int id;
  };

  std::vector<Placed> placed_;
  std::vector<Visible> visible_;
};

}  // namespace engine
