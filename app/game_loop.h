#pragma once
// Boots the engine with the game's content and runs frames until the game quits.

#include "app/app_options.h"

namespace app {

// Registers the engine scenes, templates and settings the game ships with.
void RegisterContent();
// Returns the process exit code.
int RunGame(const AppOptions& options);

}  // namespace app
