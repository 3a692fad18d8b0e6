#pragma once
// Where the player stands on one of the weekday challenge's five levels.

enum class CHALLENGELEVEL_STATE : int {
  LOCK = 0,
  UNLOCK = 1,
  CLEAR = 2,
};
