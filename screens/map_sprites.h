#pragma once
// The drawings of the level map: the level balls in the six package colours and locked, their lock,
// stars, reward box and the ring of the level to play next, the dotted road, the "coming soon" sign,
// the curtain and the Christmas snowflakes. Start-up registers them once (tests after each reset).

#include <string_view>

namespace map_sprites {

inline constexpr std::string_view kLockedBall = "obj_levelball_lock";
inline constexpr std::string_view kLock = "icon_level_lock";
inline constexpr std::string_view kStar = "img_level_star";
inline constexpr std::string_view kBox = "icon_level_box";
inline constexpr std::string_view kCurrent = "obj_level_current";
inline constexpr std::string_view kRoadDot = "map_road_dot";
inline constexpr std::string_view kSign = "map_sign";
inline constexpr std::string_view kSnowflake = "map_snowflake";
// Native pixels of a ball; 48 pixels make a world unit.
inline constexpr float kBallPixels = 84;

void RegisterMapSprites();

}  // namespace map_sprites
