#include "engine/render/draw_list_backend.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/gui.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

DrawListBackend* collectingBackend = nullptr;
DrawListBackend::OverlayPass overlayPass = nullptr;

}  // namespace

DrawListBackend::DrawListBackend() = default;

DrawListBackend::~DrawListBackend() {
  if (collectingBackend == this) collectingBackend = nullptr;
}

DrawListBackend* DrawListBackend::collecting() { return collectingBackend; }

void DrawListBackend::SetOverlayPass(OverlayPass pass) { overlayPass = pass; }

void DrawListBackend::BeginFrame() {
  gui_.Clear();
  GUI::SetColor(Color::white());
  GUI::SetDepth(0);
  collectingBackend = this;
}

void DrawListBackend::EndFrame() {
  if (collectingBackend == this) collectingBackend = nullptr;
  building_.Clear();
  BuildCameras(building_);
  if (overlayPass) overlayPass(building_);

  // GUI commands last, deeper ones first; equal depths keep their call order.
  const auto& gui = gui_.items();
  guiOrder_.clear();
  for (size_t i = 0; i < gui.size(); ++i) guiOrder_.push_back(i);
  std::sort(guiOrder_.begin(), guiOrder_.end(), [&](size_t a, size_t b) {
    if (gui[a].sortingOrder != gui[b].sortingOrder) return gui[a].sortingOrder > gui[b].sortingOrder;
    return a < b;
  });
  for (size_t i : guiOrder_) {
    DrawItem& item = building_.items().emplace_back(gui[i]);
    item.text = building_.Store(gui_.Str(gui[i].text));
    item.font = building_.Store(gui_.Str(gui[i].font));
    item.source = building_.Store(gui_.Str(gui[i].source));
  }

  std::swap(building_, last_);
  ++frames_;
  Present(last_);
}

void DrawListBackend::BuildCameras(DrawList& list) {
  const float screenHeight = static_cast<float>(Screen::height());
  cameras_.clear();
  const auto& all = Camera::allCameras();
  for (size_t i = 0; i < all.size(); ++i) cameras_.emplace_back(all[i], static_cast<int>(i));
  std::sort(cameras_.begin(), cameras_.end(), [](const auto& a, const auto& b) {
    if (a.first->depth() != b.first->depth()) return a.first->depth() < b.first->depth();
    return a.second < b.second;
  });

  placed_.clear();
  if (!cameras_.empty())
    for (Renderer* r : Renderer::All()) {
      Placed p{r, r->transform().localToWorldMatrix(), {}, 1u << r->gameObject()->layer(), r->sortingOrder(),
               r->gameObject()->GetInstanceID()};
      if (r->WorldBounds(p.localToWorld, p.bounds)) placed_.push_back(p);
    }

  for (size_t ci = 0; ci < cameras_.size(); ++ci) {
    Camera* cam = cameras_[ci].first;
    CameraView view = cam->View();
    if (cam->clearFlags() == CameraClearFlags::SolidColor) {
      DrawItem& clear = list.Add(DrawKind::Clear, DrawPass::Camera);
      clear.camera = static_cast<int>(ci);
      clear.color = cam->backgroundColor();
      Rect p = view.pixelRect;
      clear.rect = {p.x, screenHeight - (p.y + p.height), p.width, p.height};
      clear.source = list.Store(cam->gameObject()->name());
      clear.sourceId = cam->gameObject()->GetInstanceID();
    }

    visible_.clear();
    unsigned mask = cam->cullingMask();
    for (const Placed& p : placed_)
      if ((mask & p.layerBit) && view.Sees(p.bounds))
        visible_.push_back({&p, view.WorldToCamera(p.localToWorld.GetPosition()).z, p.order, p.id});
    // Farther first, so nearer ones land on top; then higher sorting orders on top.
    std::sort(visible_.begin(), visible_.end(), [](const Visible& a, const Visible& b) {
      if (a.depth != b.depth) return a.depth > b.depth;
      if (a.order != b.order) return a.order < b.order;
      return a.id < b.id;
    });
    for (const Visible& v : visible_) {
      const Placed& p = *v.placed;
      RenderContext ctx{list, view, static_cast<int>(ci), screenHeight, p.localToWorld, v.depth, p.order, p.id,
                        list.Store(p.renderer->gameObject()->name())};
      p.renderer->Draw(ctx);
    }
  }
}

}  // namespace engine
