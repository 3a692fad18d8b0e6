#pragma once
// A tween handle and the factories that make tweens. A tween is owned by the tween manager and begins at
// the next tween update (or at Play()); it advances once a frame in the engine's tween phase on scaled
// time, unless told to ignore the time scale.
//
//   Tween::MoveLocal(transform, {0, 2, 0}, 0.3f).SetEase(Ease::OutBack).SetDelay(0.2f).SetId("slide");
//   Tween::To(getVolume, setVolume, 0.0f, 0.5f).SetId("BGM_Fade_1").OnComplete(stop);

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/tween/tween_handle.h"

namespace engine {

class Object;
class Transform;

class Tween : public TweenHandle<Tween> {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenCore> core) : TweenHandle(std::move(core)) {}

  // Values through a getter and a setter.
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
  static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                  float duration);
  static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
  // Colour and alpha of any object (a sprite, a text), watched when given: what sprite and text fades use.
  static Tween ToColor(Object* target, std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                       float duration);
  // Only the alpha changes; the colour is read again every frame, so a tint set meanwhile stays.
  static Tween ToAlpha(Object* target, std::function<Color()> getter, std::function<void(Color)> setter, float end,
                       float duration);

  // Moves: world or local position, all axes or x and y only.
  static Tween Move(Transform& transform, Vector3 end, float duration);
  static Tween MoveLocal(Transform& transform, Vector3 end, float duration);
  static Tween MoveXY(Transform& transform, Vector2 end, float duration);
  static Tween MoveLocalXY(Transform& transform, Vector2 end, float duration);

  // Local scale: all axes, one value for all, or one axis.
  static Tween Scale(Transform& transform, Vector3 end, float duration);
  static Tween Scale(Transform& transform, float end, float duration);
  static Tween ScaleX(Transform& transform, float end, float duration);
  static Tween ScaleY(Transform& transform, float end, float duration);
  static Tween ScaleZ(Transform& transform, float end, float duration);

  // Rotation to Euler angles in degrees. Fast takes the short way; Beyond360 turns through the angles
  // (with SetRelative, {0, 0, -720} spins twice clockwise).
  static Tween Rotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
  static Tween RotateLocal(Transform& transform, Vector3 endEuler, float duration,
                           RotateMode mode = RotateMode::Fast);
  // Swings the local rotation by `punch` degrees and back to rest: `vibrato` swings, overshooting the
  // start on the way back by `elasticity` (0..1) of each swing.
  static Tween PunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                             float elasticity = 1.0f);

  // Straight segments from where the transform stands through every waypoint, at an even speed; a closed
  // path returns to the start. With SetRelative the waypoints are offsets from the start.
  static Tween Path(Transform& transform, std::vector<Vector3> waypoints, float duration, bool closed = false);
  static Tween PathLocal(Transform& transform, std::vector<Vector3> waypoints, float duration,
                         bool closed = false);
};

}  // namespace engine
