#pragma once
// The popups the stand-in screens open until the level-play screen and the level map are built: the
// play stand-in's pause button and the back key open the pause panel (Retry starts the level again,
// Quit goes to the level map), and entering it on a level the tutorial table names shows the level's
// first step, pointed at marks where the real screen's launcher, wall and switch box will stand; the
// map stand-in has a settings button.

#include "engine/game_object.h"

class PlaceholderScreenHandler;

class StandInPopups {
 public:
  // On the play stand-in, after its handler's enter and leave steps are set: Retry leaves the level and
  // enters it again (its tutorial shows again).
  static void AddToPlayScreen(engine::GameObject& screen, PlaceholderScreenHandler& handler);
  static void AddToMapScreen(engine::GameObject& screen, PlaceholderScreenHandler& handler);

  // Queues the step of the current level when the table has one; false when it has none.
  static bool ShowTutorial(engine::GameObject& screen, int step);
};
