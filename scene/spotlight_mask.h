#pragma once
// The cover of the spotlight transitions: the spotlight's plane drawn over the whole view except the
// hole the current spot makes. The spot's mesh is a fan (vertex 0 in the middle, the rim in order), so
// the cover is the band between the spot's rim, scaled and turned as the spot is, and the same rim
// pushed out well past the view. Rebuilt after the tweens of a frame, only when the spot has moved.

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {
class Mesh;
}

class SpotlightMask : public engine::Component {
 public:
  void LateUpdate() override;
  // Builds the cover for the spot as it stands now.
  void Rebuild();

 private:
  struct Placement {
    const engine::Mesh* hole = nullptr;
    engine::Vector3 position, scale, planePosition, planeScale;
    engine::Quaternion rotation;
    bool operator==(const Placement&) const = default;
  };
  Placement Current() const;

  Placement built_;
  bool everBuilt_ = false;
};
