/*
 * Shows and hides the panel and fits its parts to a camera. Show attaches and activates the block
 * before it starts the fade and the spin, then sizes the parts; Hide leaves the deactivation to
 * the end of the fade. Each of the three parts may be unset and is then skipped.
 */
#include "scene/message_block.h"

#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/toolkit_camera.h"
#include "platform/debugger.h"
#include "platform/scene_object_ext2.h"
#include "scene/scene.h"

using engine::Vector3;
using Hollyfen::SceneObjectExt2;

std::string MessageBlock::Text() const {
  auto* text = message ? message->GetComponent<engine::TextMesh>() : nullptr;
  return text ? text->text() : std::string();
}

void MessageBlock::SetText(const std::string& value) {
  if (auto* text = message ? message->GetComponent<engine::TextMesh>() : nullptr) text->SetText(value);
}

void MessageBlock::Show(engine::Camera* cam) {
  if (!Hollyfen::Debugger::Assert(cam != nullptr, "MessageBlock.Show : camera is null")) return;
  gameObject()->SetParent(cam->gameObject(), false);
  gameObject()->SetActive(true);  // hidden means inactive
  if (plane) SceneObjectExt2::FadeIn(plane.get(), kFadeSec, fadeTarget);
  if (circle) SceneObjectExt2::Round(circle.get(), kSpinTurns, kSpinSec, false);
  transform().SetLocalPosition({0, 0, 1});
  UpdateScale(cam);
  if (auto* tk = dynamic_cast<engine::ToolkitCamera*>(cam))
    if (tk->settings().orthographicOrigin() == engine::OrthographicOrigin::BottomLeft) {
      // With this origin the camera's position is a corner of the view, so the block moves to the
      // middle: a 13.33 x 20 view from (0, 0) gives (6.67, 10, 1).
      engine::Rect e = tk->ScreenExtents();
      transform().SetLocalPosition({e.x + e.width / 2, e.y + e.height / 2, 1});
    }
}

void MessageBlock::Hide() {
  // Without a plane there is no fade whose end could deactivate the block.
  if (!plane) {
    gameObject()->SetActive(false);
    return;
  }
  // The callback runs after Hide has returned, so it holds a reference and tests it before use.
  engine::Ref<engine::GameObject> block(gameObject());
  SceneObjectExt2::FadeOut(plane.get(), kFadeSec, false, [block] {
    if (block) block->SetActive(false);
  });
}

void MessageBlock::UpdateScale(engine::Camera* cam) {
  if (!Hollyfen::Debugger::Assert(cam != nullptr, "MessageBlock.UpdateScale : camera is null")) return;
  const Vector3 s = GetCameraScale(cam);
  // Circle and text scale by width alone to keep their proportions; at 13.33 wide the text's scale
  // is 0.3 and its offset -2.
  if (circle) circle->transform().SetLocalScale(s.x);
  if (message) {
    message->transform().SetLocalScale(s.x * kMessageScale);
    message->transform().SetLocalPosition({0, s.x * kMessageOffsetY, 1});
  }
  if (plane) plane->transform().SetLocalScale(s);
}

void MessageBlock::SetPlaneColor(engine::Color color) {
  if (auto* r = plane ? plane->GetComponent<engine::Renderer>() : nullptr)
    if (engine::Material* m = r->material()) m->SetColor(color);
}

Vector3 MessageBlock::GetCameraScale(const engine::Camera* cam) {
  const engine::Vector2 size = Scene::GetCameraSizeInWorldSpace(cam);
  return {size.x, size.y, 1};
}
