#pragma once
// What happens to the popup on top of the leaderboard's stack when another is shown over it.

enum class ShowAction {
  DoNothing = 0,       // it stays visible underneath
  DismissCurrent = 1,  // it is dismissed
  PauseCurrent = 2,    // it is hidden until it is on top again
};
