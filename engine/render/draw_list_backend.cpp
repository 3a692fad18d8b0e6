/*
 * Builds each frame as a draw list and hands it to Present. BeginFrame opens collection, during
 * which GUI calls add to gui_; EndFrame closes it, gathers cameras, overlay and sorted GUI
 * commands into building_, compares that with last_ and swaps the two. The lists and scratch
 * vectors live on between frames so their storage is reused. The collecting backend and the
 * overlay pass are shared by all instances.
 */
#include "engine/render/draw_list_backend.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/gui.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_catalogue.h"
#include "engine/render/texture_2d.h"

namespace engine {
namespace {

DrawListBackend* collectingBackend = nullptr;
DrawListBackend::OverlayPass overlayPass = nullptr;

}  // namespace

DrawListBackend::DrawListBackend() = default;

DrawListBackend::~DrawListBackend() {
  // A backend that is not the one collecting must leave the other's registration alone.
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
  // The index as tie-break keeps call order without a stable sort: depths 0, 5, 0 give the order
  // 1, 0, 2.
  std::sort(guiOrder_.begin(), guiOrder_.end(), [&](size_t a, size_t b) {
    if (gui[a].sortingOrder != gui[b].sortingOrder) return gui[a].sortingOrder > gui[b].sortingOrder;
    return a < b;
  });
  for (size_t i : guiOrder_) {
    DrawItem& item = building_.items().emplace_back(gui[i]);
    // The copied slices still hold offsets into gui_'s characters, so each string is stored again
    // in building_.
    item.text = building_.Store(gui_.Str(gui[i].text));
    item.font = building_.Store(gui_.Str(gui[i].font));
    item.source = building_.Store(gui_.Str(gui[i].source));
  }

  // Compared before the swap, while the last frame's textures are still held (no address is reused).
  Stamp(building_, buildingStamp_);
  // previousFrame() relies on this during Present, when building_ holds the older frame after the
  // swap.
  comparable_ = frames_ > 0 && buildingStamp_ == lastStamp_;
  unchanged_ = comparable_ && building_.SameItems(last_);
  if (unchanged_) ++framesUnchanged_;
  std::swap(building_, last_);
  std::swap(buildingStamp_, lastStamp_);
  ++frames_;
  Present(last_);
  comparable_ = false;
}

void DrawListBackend::Stamp(const DrawList& list, std::vector<uint64_t>& out) const {
  out.clear();
  out.push_back(SpriteCatalogue::revision());
  for (const DrawItem& item : list.items())
    if (item.texture) out.push_back(item.texture->version());
}

void DrawListBackend::BuildCameras(DrawList& list) {
  const float screenHeight = static_cast<float>(Screen::height());
  cameras_.clear();
  targetCameras_.clear();
  const auto& all = Camera::allCameras();
  for (size_t i = 0; i < all.size(); ++i) {
    if (all[i]->targetTexture()) targetCameras_.push_back(all[i]);
    else cameras_.emplace_back(all[i], static_cast<int>(cameras_.size()));
  }
  // The second value counts screen cameras in allCameras order, so equal depths keep that order:
  // depths 1, 0, 0 draw as 1, 2, 0 and are then numbered afresh from 0 for the walk.
  auto byDepth = [](const auto& a, const auto& b) {
    if (a.first->depth() != b.first->depth()) return a.first->depth() < b.first->depth();
    return a.second < b.second;
  };
  // Targets first, so a screen camera's renderers can show this frame's picture of them.
  std::stable_sort(targetCameras_.begin(), targetCameras_.end(),
                   [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
  for (Camera* cam : targetCameras_) cam->Render();

  std::sort(cameras_.begin(), cameras_.end(), byDepth);
  if (!cameras_.empty()) walk_.PlaceRenderers();
  for (size_t ci = 0; ci < cameras_.size(); ++ci) walk_.Draw(*cameras_[ci].first, static_cast<int>(ci), screenHeight, list);
}

}  // namespace engine
