/*
 * Fits one renderer to the camera from Start, choosing between two methods by draw mode. A sprite
 * outside Simple mode gets new dimensions, worked out from the native and target resolutions.
 * Everything else is measured at scale one and scaled by screen size over measured size, with side
 * and rateMaintain playing no part.
 */
#include "scene/stretcher.h"

#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "platform/debugger.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// The dimensions that make the sprite cover the screen along `side` under the camera's auto-scale mode.
Vector2 StretchedDimensions(Vector2 dim, const engine::ToolkitCamera& cam, STRETCH_SIDE side, bool rateMaintain) {
  // The mode and native resolution come from the settings camera, but the target resolution comes
  // from the camera itself.
  const engine::ToolkitCamera& settings = cam.settings();
  const Vector2 native = settings.nativeResolution();
  const Vector2 target = cam.targetResolution();
  const float a = dim.x, b = dim.y;
  switch (settings.autoScaleMode()) {
    case engine::AutoScaleMode::FitHeight: {
      // The native height seen at the target's aspect ratio: 1080 x 1920 against 640 x 960 gives
      // 1080 * 960 / 1920 = 540.
      const float f = target.x * native.y / target.y;
      switch (side) {
        case STRETCH_SIDE::BOTH: return {f, native.y};
        case STRETCH_SIDE::HORIZONTAL: return rateMaintain ? Vector2{f, b * f / a} : Vector2{f, b};
        case STRETCH_SIDE::VIRTICAL: return {a, native.y};
      }
      break;
    }
    case engine::AutoScaleMode::FitWidth: {
      const float f = target.y * native.x / target.x;
      switch (side) {
        case STRETCH_SIDE::BOTH: return {native.x, f};
        case STRETCH_SIDE::HORIZONTAL: return rateMaintain ? Vector2{native.x, b * native.x / a} : Vector2{native.x, b};
        case STRETCH_SIDE::VIRTICAL: return rateMaintain ? Vector2{a, f} : Vector2{a, b};
      }
      break;
    }
    default: break;
  }
  return dim;
}

}  // namespace

void Stretcher::Start() {
  auto* renderer = gameObject()->GetComponent<engine::Renderer>();
  if (!renderer) return;
  if (!Hollyfen::Debugger::Assert(cam.alive(), "Stretcher : '" + name() + "' has no camera")) return;
  auto* sprite = gameObject()->GetComponent<engine::SpriteRenderer>();
  if (sprite && sprite->drawMode() != engine::SpriteDrawMode::Simple) {
    sprite->SetDimensions(StretchedDimensions(sprite->dimensions(), *cam, side, rateMaintain));
    return;
  }
  // Scales go back to one before the bounds are read; otherwise an earlier scale would count in
  // the size and shrink the result.
  transform().SetLocalScale(Vector3::one());
  if (sprite) sprite->SetScale(Vector3::one());
  const Vector3 size = renderer->bounds().size();
  const engine::Rect screen = cam->ScreenExtents();
  // A zero extent would divide by zero below. The scales stay at one on this path.
  if (size.x <= 0 || size.y <= 0) {
    Hollyfen::Debugger::LogWarning("Stretcher : '" + name() + "' draws nothing to stretch");
    return;
  }
  const Vector3 stretch{screen.width / size.x, screen.height / size.y, 1};
  if (sprite)
    sprite->SetScale(stretch);
  else
    transform().SetLocalScale(stretch);
}
