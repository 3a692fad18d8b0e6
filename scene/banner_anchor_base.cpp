/*
 * Works out an anchor's world y from the bottom edge of its camera's view, the banner height and
 * the margin. Enabling and orientation changes reach Reposition through a routine that waits a
 * frame, while the banner switch calls it directly on the registered anchors. The registry holds
 * plain pointers, so an anchor must leave it when disabled.
 */
#include "scene/banner_anchor_base.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/toolkit_camera.h"
#include "platform/ads_service.h"
#include "platform/debugger.h"
#include "platform/hf_tool.h"
#include "scene/orientation_observer.h"
#include "scene/scene.h"

using Hollyfen::HFTool;

void BannerAnchorRegistry::SetBannerActive(bool active) {
  if (bannerActive == active) return;
  bannerActive = active;
  for (BannerAnchorBase* anchor : bannerAnchors) anchor->Reposition();
}

void BannerAnchorBase::OnEnable() {
  // The callback captures `this`, so its id is kept for OnDisable to remove it by.
  changeSubscription_ = OrientationObserver::onChange.Add([this](engine::ScreenOrientation o) { UpdatePosition(o); });
  UpdatePosition();
  registry().bannerAnchors.push_back(this);
}

void BannerAnchorBase::OnDisable() {
  OrientationObserver::onChange.Remove(changeSubscription_);
  changeSubscription_ = 0;
  auto& anchors = registry().bannerAnchors;
  anchors.erase(std::remove(anchors.begin(), anchors.end(), this), anchors.end());
}

void BannerAnchorBase::UpdatePosition() { UpdatePosition(OrientationObserver::Orientation()); }

// Where the anchor goes does not depend on the orientation itself, only on the screen it leaves.
void BannerAnchorBase::UpdatePosition(engine::ScreenOrientation) { StartRoutine(CoUpdatePosition()); }

engine::Routine BannerAnchorBase::CoUpdatePosition() {
  co_await engine::NextFrame{};
  Reposition();
}

void BannerAnchorBase::Reposition() {
  engine::Camera* camera = Scene::FindCameraForObject(gameObject());
  auto* toolkit = dynamic_cast<engine::ToolkitCamera*>(camera);
  // The camera found may be a plain one with a toolkit camera beside it on the same object. With
  // no camera at all `toolkit` stays null, so the check below also covers the later uses of
  // `camera`.
  if (!toolkit && camera) toolkit = camera->gameObject()->GetComponent<engine::ToolkitCamera>();
  if (!Hollyfen::Debugger::Assert(toolkit != nullptr,
                                  "BannerAnchor.UpdatePosition() Camera is null : Go[" + name() + "]"))
    return;
  const float margin = HFTool::ConvertMillimeterToWorldLength(camera, offsetMilli);
  // A banner of 96 pixels on a 640 x 960 screen showing 20 units of height adds 96 * 20 / 960 = 2
  // units.
  const float banner =
      registry().bannerActive ? HFTool::ConvertPixelToWorldLength(camera, static_cast<float>(Hollyfen::AdsService::GetBannerHeightInPixel())) : 0;
  // The settings may belong to another camera: size and origin come from them, but the y below is
  // that of the camera which sees the object.
  const engine::ToolkitCamera& layout = toolkit->settings();
  const engine::Rect extents = layout.ScreenExtents();
  const float cameraY = camera->transform().position().y;
  // With a centred origin, a camera at y 3 and a height of 20 put the edge at 3 - 10 = -7. For
  // other origins the extents' own y gives the offset from the camera.
  const float bottom = layout.orthographicOrigin() == engine::OrthographicOrigin::Center ? cameraY - extents.height / 2
                                                                                         : cameraY + extents.y;
  engine::Vector3 p = transform().position();
  // Limit gets the y with banner and margin already added, so a subclass bounds the final place; x
  // and z are kept.
  p.y = Limit(bottom + banner + margin, cameraY, extents.height);
  transform().SetPosition(p);
}
