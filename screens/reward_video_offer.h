#pragma once
// The rewarded video a reward popup offers, run the same way by each of them: without network the
// alert popup opens and "Fail" is logged; with it the input is locked, "Impression" is logged and the
// video plays; its answer unlocks the input and logs "Receive" when the video was watched to the end,
// else "Cancel". Each step is the analytics event "RewardAds" [placement, state].

#include <functional>
#include <string>

#include "engine/game_object.h"
#include "engine/math/vector3.h"
#include "scene/text_button_handler.h"

class RewardVideoOffer {
 public:
  static constexpr const char* kAlertPopup = "AlertPopup";
  // A button's label beside the video mark, and alone.
  static constexpr engine::Vector3 kLabelWithMark{0.6f, 0.12f, -1};
  static constexpr engine::Vector3 kLabelAlone{0, 0.12f, -1};

  static void Log(const std::string& placement, const char* state);
  // True when the video was asked for: `answer` then comes once, on the main thread, true only for a
  // video watched to the end. False when offline: nothing was asked and `answer` never comes.
  static bool Play(const std::string& placement, std::function<void(bool watched)> answer);
  // The video mark at the left of a button that offers a video, its label moved beside it.
  static engine::GameObject* AddMark(TextButtonHandler* button);
};
