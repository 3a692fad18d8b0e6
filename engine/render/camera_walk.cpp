/*
 * Filters the renderers for each camera, sorts them and lets them append to a DrawList.
 * PlaceRenderers has to run first, and again once objects have moved, because Draw culls with the
 * stored matrices and bounds. The visible entries point into placed_, so they hold only until it
 * is next refilled.
 */
#include "engine/render/camera_walk.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace engine {

void CameraWalk::PlaceRenderers() {
  placed_.clear();
  for (Renderer* r : Renderer::All()) {
    Placed p{r, r->transform().localToWorldMatrix(), {}, 1u << r->gameObject()->layer(), r->sortingOrder(),
             r->gameObject()->GetInstanceID()};
    // A renderer that reports no bounds is left out for every camera of this walk.
    if (r->WorldBounds(p.localToWorld, p.bounds)) placed_.push_back(p);
  }
}

void CameraWalk::Draw(const Camera& cam, int index, float targetHeight, DrawList& list) {
  CameraView view = cam.View();
  if (cam.clearFlags() == CameraClearFlags::SolidColor) {
    DrawItem& clear = list.Add(DrawKind::Clear, DrawPass::Camera);
    clear.camera = index;
    clear.color = cam.backgroundColor();
    Rect p = view.pixelRect;
    // Flips y to count from the top: a rectangle at y = 0, 480 high, on a 960 target starts at
    // 480.
    clear.rect = {p.x, targetHeight - (p.y + p.height), p.width, p.height};
    clear.source = list.Store(cam.gameObject()->name());
    clear.sourceId = cam.gameObject()->GetInstanceID();
  }

  visible_.clear();
  unsigned mask = cam.cullingMask();
  for (const Placed& p : placed_)
    if ((mask & p.layerBit) && view.Sees(p.bounds))
      visible_.push_back({&p, view.WorldToCamera(p.localToWorld.GetPosition()).z, p.order, p.id});
  // Farther first, so nearer ones land on top; then higher sorting orders on top.
  std::sort(visible_.begin(), visible_.end(), [](const Visible& a, const Visible& b) {
    if (a.depth != b.depth) return a.depth > b.depth;
    if (a.order != b.order) return a.order < b.order;
    // std::sort is not stable, so the id settles full ties and keeps their order the same from
    // frame to frame.
    return a.id < b.id;
  });
  for (const Visible& v : visible_) {
    const Placed& p = *v.placed;
    RenderContext ctx{list, view, index, targetHeight, p.localToWorld, v.depth, p.order, p.id,
                      list.Store(p.renderer->gameObject()->name())};
    p.renderer->Draw(ctx);
  }
}

}  // namespace engine
