#pragma once
// Boots the engine with the game's content and runs frames until the game quits.

#include "app/app_options.h"

namespace app {

// Registers the engine scenes, templates and settings the game ships with, and installs the live events.
void RegisterContent();
// The screen the game starts on, held as its shape says and free to turn with the device.
void SetUpScreen(int width, int height);
// Returns the process exit code.
int RunGame(const AppOptions& options);

}  // namespace app
