#pragma once
// Keeps an object at its distance to chosen edges of an orthographic camera's view when the screen's
// aspect differs from the design aspect (640 x 960 portrait, 960 x 640 landscape): a shift along x for
// a narrower or wider screen, along y for a taller one, optionally with a scale. Acts once, on wake.

#include <string>

#include "engine/component.h"
#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "engine/render/camera.h"

class GUIAnchor2 : public engine::Component {
 public:
  enum class eScaleType { NONE = 0, ALL = 1, HORIZON = 2, ORTH_ALL = 3, ORTH_HORIZON = 4 };
  // Aspects outside the open interval (min, max) leave the object alone.
  struct Range {
    float min = 0;
    float max = 2;
    std::string ToString() const;
  };
  // The edges the object keeps to.
  struct Anchor {
    bool left = false;
    bool right = false;
    bool top = false;
    bool bottom = false;
  };
  static constexpr float kPortraitAspect = 2.0f / 3.0f;
  static constexpr float kLandscapeAspect = 1.5f;

  // Set by the author before it wakes.
  engine::Ref<engine::Camera> viewCamera;  // the main camera when not set
  Range range;
  Anchor anchor;
  eScaleType scale = eScaleType::NONE;
  float rate = 1;

  // Recorded when it wakes.
  engine::Vector3 position{};
  engine::Vector3 localScale{1, 1, 1};

  void Awake() override;

  // Whether the screen shows portrait, auto-rotation counting as landscape when it may turn there.
  static bool IsPortrate();
  // The design aspect the last layout used.
  float designAspect() const { return _aspect; }

 private:
  void Layout();

  float _aspect = kLandscapeAspect;
};
