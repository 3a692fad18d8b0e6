#pragma once
// A background stretcher that carries its settings but leaves the background as authored.

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/toolkit_camera.h"

class BGStretch : public engine::Component {
 public:
  engine::Ref<engine::ToolkitCamera> cam;
  bool rateMaintain = true;

  void Start() override {}
  void StretchScale() {}
};
