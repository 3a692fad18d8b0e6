#pragma once
// Helpers with which screens place their bottom and top bars around the banner strip and learn the
// screen space left above it, all measured with the main camera.

#include "engine/game_object.h"
#include "engine/math/vector2.h"

class FernlyBannerAnchor {
 public:
  // The main camera's view in world units (width, height), between the view's corners at the near
  // clipping plane. Zero, with an assertion, without a main camera.
  static engine::Vector2 GetScreenSize2();
  // The world y of the banner strip's top edge; measures the view into `totalpoint` first.
  static float GetBannerPositionY();
  // The world size of the screen above the banner.
  static engine::Vector2 GetScreenSize();
  // Even spacing for rows between a top and a bottom mask, close to the original spacing.
  static float GetWidgetInterval(const engine::GameObject* topMask, const engine::GameObject* bottomMask,
                                 float originalwidgetInterval);
  // The bar goes to the bottom of the central band when the room below the band is more than the
  // banner, else onto the banner's top edge (its local y takes the world y).
  static void SetBottomPosition(engine::GameObject* bottom);
  // The bar goes down from the screen's top edge to the top of the central band.
  static void SetTopPosition(engine::GameObject* top);

  // The view size last measured by GetBannerPositionY.
  static engine::Vector2 totalpoint();
  static void ResetForTests();
};
