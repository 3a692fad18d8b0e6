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
#include "scene/i_progress_bar.h"

class LoadingHandler : public engine::Component {
 public:
  static constexpr std::string_view kMainScene = "Play";

  engine::Ref<engine::ToolkitCamera> cam;
  // A component implementing IProgressBar.
  engine::Ref<engine::Component> progress;
  std::shared_ptr<engine::AsyncOperation> asyncOp;

  void Start() override;
  void Update() override;
  void SetProgress(float percent);

 private:
  IProgressBar* Bar() const;
};
