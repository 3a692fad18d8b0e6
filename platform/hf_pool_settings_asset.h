#pragma once
// The game's pool settings asset "HFPoolSetting": the templates the pool registers when it starts and the
// folder in which it finds every other template by name.

namespace Hollyfen {

// Registers "HFPoolSetting" with the resources; the pool reads it on first use.
void RegisterPoolSettingsAsset();

}  // namespace Hollyfen
