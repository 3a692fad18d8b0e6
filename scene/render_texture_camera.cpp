/*
 * Draws one picture with the object's own camera and copies it into a texture. Awake settles the
 * size and disables the camera; each build then borrows a temporary target, points the camera and
 * the global active target at it, renders, reads back, and restores both before the target is
 * released.
 */
#include "scene/render_texture_camera.h"

#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "platform/debugger.h"

namespace {
constexpr int kDepthBits = 16;
}  // namespace

engine::Camera* RenderTextureCamera::Cam() const {
  engine::Camera* cam = gameObject()->GetComponent<engine::Camera>();
  if (!cam) Hollyfen::Debugger::LogError("RenderTextureCamera : '" + gameObject()->name() + "' has no camera.");
  return cam;
}

void RenderTextureCamera::Awake() {
  if (useFullScreen) {
    width = engine::Screen::width();
    height = engine::Screen::height();
  }
  if (engine::Camera* cam = Cam()) cam->SetEnabled(false);
}

std::shared_ptr<engine::Texture2D> RenderTextureCamera::BuildTexture2D() {
  auto texture = engine::Texture2D::Create(width, height, engine::TextureFormat::ARGB32, useMipMap);
  // A failed draw drops the new texture, so the caller gets null and not a blank picture.
  if (!BuildTexture2D(*texture)) return nullptr;
  return texture;
}

bool RenderTextureCamera::BuildTexture2D(engine::Texture2D& texture) {
  engine::Camera* cam = Cam();
  if (!cam) return false;
  std::shared_ptr<engine::RenderTexture> target = engine::RenderTexture::GetTemporary(width, height, kDepthBits);
  // Remembered so that a camera which already had a target gets it back afterwards.
  std::shared_ptr<engine::RenderTexture> ownTarget = cam->targetTexture();
  cam->SetTargetTexture(target);
  std::shared_ptr<engine::RenderTexture> before = engine::RenderTexture::active();
  engine::RenderTexture::SetActive(target);

  const bool drawn = cam->Render();
  if (drawn) {
    // ReadPixels copies from the active render target, which is why `target` was made active
    // above.
    texture.ReadPixels(engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), 0, 0);
    texture.Apply();
  }

  // The restoring runs after a failed draw too, so no early return may be put before it.
  engine::RenderTexture::SetActive(std::move(before));
  // The temporary target goes back to the pool, so the camera must not keep drawing into it.
  cam->SetTargetTexture(std::move(ownTarget));
  engine::RenderTexture::ReleaseTemporary(std::move(target));
  return drawn;
}
