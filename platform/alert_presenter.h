#pragma once
// Shows system alerts one at a time and always answers each: through the presenter the front end
// installs (a message box over the window), or, headless and in tests, by answering "no" in the next
// frame as a dismissed dialog would. Neither way needs the routine runner. Every alert shown is
// recorded, so tests and tools can see what the player was asked. An alert asked for while another is
// showing waits its turn.

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace Hollyfen {

class AlertPresenter {
 public:
  struct Alert {
    std::string title;
    std::string message;
    std::string positiveButton;
    std::string negativeButton;  // empty for a one-button alert
    bool operator==(const Alert&) const = default;
  };
  using Answer = std::function<void(bool positive)>;
  // Shows the alert and calls `answer` once when the player has chosen (inside the call is fine).
  using Show = std::function<void(const Alert& alert, Answer answer)>;

  static void Present(Alert alert, Answer callback);
  // Shows at once, outside the queue, for a caller that keeps its own (the phone bridge).
  static void ShowNow(const Alert& alert, Answer answer);
  // None puts back the headless answer.
  static void SetShow(Show show);
  static bool IsShowing();
  static int Waiting();
  // Every alert shown since the start (or the last reset), oldest first.
  static const std::vector<Alert>& Recorded();

  static void ResetForTests();
};

}  // namespace Hollyfen
