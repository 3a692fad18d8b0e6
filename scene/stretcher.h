#pragma once
// Stretches a toolkit sprite over the toolkit camera's screen once, when it starts: a sliced or tiled
// sprite by its dimensions, following the camera's auto-scale mode, any other renderer by its scale.

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/toolkit_camera.h"

enum class STRETCH_SIDE { VIRTICAL = 0, HORIZONTAL = 1, BOTH = 2 };

class Stretcher : public engine::Component {
 public:
  // Set by the author.
  engine::Ref<engine::ToolkitCamera> cam;
  STRETCH_SIDE side = STRETCH_SIDE::BOTH;
  bool rateMaintain = true;  // keep the sprite's proportions where the side allows

  void Start() override;
};
