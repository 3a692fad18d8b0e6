#pragma once
// Touches written on the command line for a run: "FRAME:down X,Y; FRAME:move X,Y; FRAME:up X,Y", in
// pixels of the game's picture from its top-left corner, as a screenshot shows them. Each touch
// reaches the game at the start of its frame (counted from 1) as the window's mouse would, so a
// headless run can aim, drag and shoot as a person does.

#include <string>
#include <vector>

namespace app {

struct ScriptedTouch {
  enum class Kind { Down, Move, Up };
  int frame = 1;
  Kind kind = Kind::Down;
  float x = 0, y = 0;  // from the picture's top-left corner
  bool operator==(const ScriptedTouch&) const = default;
};

class TouchScript {
 public:
  // The touches in frame order (a frame's own in the order written); empty `error` on success.
  static std::vector<ScriptedTouch> Parse(const std::string& text, std::string& error);
  // Hands the touches of `frame` to the engine's input queue, for a picture `height` pixels high.
  static void Push(const std::vector<ScriptedTouch>& touches, int frame, int height);
};

}  // namespace app
