#pragma once
// Tweens a transform's world or local position or its local scale, on every axis or on some (a move in
// x and y leaves z to whoever else sets it).

#include <cstdint>

#include "engine/math/vector3.h"
#include "engine/tween/transform_tween_base.h"

namespace engine {

enum class TransformChannel : uint8_t { Position, LocalPosition, LocalScale };

class TransformTweener final : public TransformTweenBase {
 public:
  static constexpr uint8_t kX = 1, kY = 2, kZ = 4, kXY = kX | kY, kXYZ = kX | kY | kZ;

  TransformTweener(Transform& transform, TransformChannel channel, Vector3 end, uint8_t axes, float duration);

 protected:
  void Capture() override;
  void Apply(float eased, int increments) override;

 private:
  Vector3 Read() const;
  void Write(Vector3 v) const;

  Vector3 start_, end_;
  TransformChannel channel_;
  uint8_t axes_;
  Vector3 given_;
};

}  // namespace engine
