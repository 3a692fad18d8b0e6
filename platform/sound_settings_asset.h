#pragma once
// The game's sound settings asset "HFSoundSettings": every clip listed in "sounds/index.txt" among the
// built-in resources, each read from "sounds/<clip>.wav". The build's sound tool writes both.

#include <string_view>

namespace Hollyfen {

inline constexpr std::string_view soundIndexFile = "sounds/index.txt";

// Registers "HFSoundSettings" with the resources; the clips are read when it is first loaded. A missing
// list or a missing or unreadable file is a warning: the clip is left out and plays nothing.
void RegisterSoundSettingsAsset();

}  // namespace Hollyfen
