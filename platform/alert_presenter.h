#pragma once
// Shows system alerts one at a time and always answers each: through the presenter a higher layer
// installs (an in-game alert), or else by logging the alert and answering "no" on the next frame.
// An alert asked for while another is showing waits its turn.

#include <deque>
#include <functional>
#include <string>

namespace Hollyfen {

class AlertPresenter {
 public:
  struct Alert {
    std::string title;
    std::string message;
    std::string positiveButton;
    std::string negativeButton;  // empty for a one-button alert
  };
  using Answer = std::function<void(bool positive)>;
  // Shows the alert and calls `answer` once when the player has chosen.
  using Show = std::function<void(const Alert& alert, Answer answer)>;

  static void Present(Alert alert, Answer callback);
  // Shows at once, outside the queue, for a caller that keeps its own (the phone bridge).
  static void ShowNow(const Alert& alert, Answer answer);
  static void SetShow(Show show);
  static bool IsShowing();
  static int Waiting();

  static void ResetForTests();
};

}  // namespace Hollyfen
