#pragma once
// The small loading scene the application opens first: it loads the main engine scene "Play" in the
// background and fills a progress bar as the load goes. While the screen manager itself replaces the
// engine scene through this loading scene, the bar follows the manager's progress instead, and no
// second load is started.

#include <memory>
#include <string_view>

#include "engine/component.h"
#include "engine/engine_scene.h"
#include "engine/ref.h"
#include "engine/render/toolkit_camera.h"
#include "scene/sprite_progress_bar.h"

class LoadingHandler : public engine::Component {
 public:
  static constexpr std::string_view kMainScene = "Play";

  engine::Ref<engine::ToolkitCamera> cam;
  // The bar filled 0..100 as the load goes; none fills nothing.
  engine::Ref<SpriteProgressBar> progress;
  std::shared_ptr<engine::AsyncOperation> asyncOp;

  void Start() override;
  void Update() override;
  void SetProgress(float percent);
};
