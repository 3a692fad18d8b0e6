/*
 * Shifts the object inward once, on wake, by the height of screen left over on one side of the
 * central band; the row of its anchor decides whether that is up, down or not at all.
 */
#include "scene/anchor_position.h"

#include "engine/game_object.h"
#include "platform/debugger.h"
#include "scene/layout_design.h"

void AnchorPosition::Awake() {
  if (!Hollyfen::Debugger::Assert(toolkitCam && anchor, "AnchorPosition : '" + name() + "' lacks its camera or anchor"))
    return;
  const engine::Rect extents = toolkitCam->ScreenExtents();
  // A ratio equal to the limit counts as tall. 640 x 1140 gives 0.5614 and goes on to the move.
  if (extents.width / extents.height > kTallAspect) return;
  const float d = (extents.height - LayoutDesign::kBandHeight) * 0.5f;
  // The comparisons rely on the lower points coming first in the enum and the upper ones last; the
  // middle row matches neither test and stays as authored.
  const int point = static_cast<int>(anchor->anchorPoint());
  if (point <= static_cast<int>(engine::AnchorPoint::LowerRight))
    transform().SetLocalPosition({0, d, 0});
  else if (point >= static_cast<int>(engine::AnchorPoint::UpperLeft))
    transform().SetLocalPosition({0, -d, 0});
}
