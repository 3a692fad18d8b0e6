#pragma once
// The objects every stand-in screen has: its camera under "cam", its curtain under "curtain", the
// game's name, the screen's own name, the line its handler fills and the stand-in note; portrait,
// 640 x 960 in the 20-unit design band.

#include <any>
#include <functional>
#include <string>

#include "engine/game_object.h"

void BuildPlaceholderScreen(engine::GameObject& root, std::function<std::string(const std::any& param)> describe);
