#pragma once
// The leaderboard's authored content, registered once at start-up: its drawings (panels, tabs, rows,
// medals, flags), the country list, the popup templates, the country entry, and the canvas that holds
// the popup stack, the curtain and the controllers, a member of the main scene "Play".

#include <string_view>

inline constexpr std::string_view kLeaderboardCanvasTemplate = "LeaderboardCanvas";
inline constexpr std::string_view kLeaderboardLoginPopupTemplate = "LeaderboardLoginPopup";
inline constexpr std::string_view kLeaderboardPopupTemplate = "LeaderboardPopup";
inline constexpr std::string_view kLeaderboardCountryItemTemplate = "LeaderboardCountryItem";

void RegisterLeaderboardTemplates();

// One each, called by RegisterLeaderboardTemplates.
void RegisterLeaderboardSprites();
void RegisterFlagSprites();
void RegisterLeaderboardCanvasTemplate();
void RegisterLeaderboardLoginPopupTemplate();
void RegisterLeaderboardPopupTemplate();
void RegisterLeaderboardCountryItemTemplate();
