#pragma once
// Puts the platform's system alerts in front of the player as message boxes over the game's window.

#include <SDL.h>

namespace app {

// From now on every alert is a modal message box over `window`, answered by the player's button; where
// no box can be shown the alert is answered "no" with a warning saying why. None puts back the headless
// answer.
void InstallWindowAlerts(SDL_Window* window);

}  // namespace app
