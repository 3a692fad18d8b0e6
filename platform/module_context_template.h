#pragma once
// The module template "ModuleContext" the platform start-up instantiates.

#include <functional>

#include "engine/game_object.h"

namespace Hollyfen {

// Registers "ModuleContext" with the resources. Its components wake in this order, which matters:
// the platform context first (the analytics logger reads it when it wakes), then the catalogue, the ad
// manager (added by the ads layer through AdsService) and the analytics logger, then the service
// components the layers above add (the attribution shell).
void RegisterModuleContextTemplate();

// A layer above adds its service components to the template, after the platform's own and after the
// adders before it. Kept until Engine::Reset().
void AddModuleContextComponents(std::function<void(engine::GameObject& root)> adder);

}  // namespace Hollyfen
