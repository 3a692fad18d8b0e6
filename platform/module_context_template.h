#pragma once
// The module template "ModuleContext" the platform start-up instantiates.

namespace Hollyfen {

// Registers "ModuleContext" with the resources. Its components wake in this order, which matters:
// the platform context first (the analytics logger reads it when it wakes), then the catalogue, the ad
// manager (added by the ads layer through AdsService), the analytics logger and the attribution shell.
void RegisterModuleContextTemplate();

}  // namespace Hollyfen
