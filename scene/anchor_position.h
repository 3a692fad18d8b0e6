#pragma once
// On screens taller than 640 x 1136 (aspect 0.56338 or less) moves an object hung under a toolkit
// camera anchor on the top or bottom edge in to the edge of the central band, half the screen height
// less 10 from the edge. Acts once, on wake.

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/camera_anchor.h"
#include "engine/render/toolkit_camera.h"

class AnchorPosition : public engine::Component {
 public:
  static constexpr float kTallAspect = 0.56338f;  // 640 x 1136

  // Set by the author before it wakes.
  engine::Ref<engine::ToolkitCamera> toolkitCam;
  engine::Ref<engine::CameraAnchor> anchor;

  void Awake() override;
};
