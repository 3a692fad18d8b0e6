#pragma once
// The design the screens are authored for: 640 x 960 pixels in portrait (960 x 640 in landscape) and
// a central band 20 world units tall around the camera's centre.

namespace LayoutDesign {

inline constexpr float kShortSidePixels = 640;
inline constexpr float kLongSidePixels = 960;
inline constexpr float kBandHeight = 20;
inline constexpr float kBandHalfHeight = kBandHeight / 2;

}  // namespace LayoutDesign
