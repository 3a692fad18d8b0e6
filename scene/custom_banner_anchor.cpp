/*
 * Raises y to the design band's bottom edge when the screen is at least band-high.
 */
#include "scene/custom_banner_anchor.h"

#include "scene/layout_design.h"

float CustomBannerAnchor::Limit(float y, float cameraY, float screenHeight) const {
  const float bandBottom = cameraY - LayoutDesign::kBandHalfHeight;
  return screenHeight >= LayoutDesign::kBandHeight && y <= bandBottom ? bandBottom : y;
}
