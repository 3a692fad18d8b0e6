#pragma once
// Closes every open popup, 0.3 s apart, then opens the popup (a "scene" name ending in "Popup") or
// changes to the screen named "scene", or, with an "engineScene", loads that engine scene through
// "Loading" and enters the screen there; "param" goes to it as SceneParam makes it. The answer comes at
// once, before any of that happens; a name the game does not have changes nothing and fails.

#include <any>
#include <optional>
#include <string>

#include "engine/routine.h"
#include "testbridge/job_request.h"

namespace Tapwire::Requests {

class ChangeScene : public JobRequest {
 public:
  static constexpr float kPopupCloseInterval = 0.3f;
  static constexpr std::string_view kLoadingSceneName = "Loading";
  // A popup that still refuses to close after this many tries (a stuck animation) stops the change.
  static constexpr int kMaxCloseRefusals = 20;

  using JobRequest::JobRequest;
  std::optional<JobResponse> Process() override;

  static engine::Routine CoCloseAllPopupThenChangeScene(std::string scene, std::string engineScene, std::any param);
};

}  // namespace Tapwire::Requests
