#pragma once
// A banner anchor that, on screens taller than the design band, never lets its object sit below the
// band's bottom edge, 10 units under the camera's centre.

#include "scene/banner_anchor_base.h"

class CustomBannerAnchor : public BannerAnchorClass<CustomBannerAnchor> {
 protected:
  float Limit(float y, float cameraY, float screenHeight) const override;
};
