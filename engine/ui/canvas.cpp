/*
 * Keeps the list of enabled canvases and answers each canvas's questions about mode, scale and
 * screen area from the topmost canvas above it. Enabling a canvas also sets the layout's Draw as
 * the overlay pass and makes sure the event system is hooked in.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/enabled_list.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list_backend.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_layout.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"

namespace engine {
using Listed = EnabledList<Canvas>;

// Leaves here too, so the list cannot keep a pointer to a destroyed canvas.
Canvas::~Canvas() { Listed::Leave(this, listed_); }

void Canvas::OnEnable() {
  Listed::Join(this, listed_);
  DrawListBackend::SetOverlayPass(&CanvasLayout::Draw);
  EventSystem::EnsureHooked();
}

void Canvas::OnDisable() { Listed::Leave(this, listed_); }

const std::vector<Canvas*>& Canvas::All() { return Listed::All(); }

bool Canvas::isRootCanvas() const {
  for (GameObject* go = gameObject()->parent(); go; go = go->parent())
    if (go->GetComponent<Canvas>()) return false;
  return true;
}

// Walks to the very top instead of stopping at the first canvas found, so the outermost one wins.
// Disabled canvases count as well.
Canvas* Canvas::rootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  for (GameObject* go = gameObject()->parent(); go; go = go->parent())
    if (Canvas* c = go->GetComponent<Canvas>()) root = c;
  return root;
}

RenderMode Canvas::renderMode() const {
  Canvas* root = rootCanvas();
  return root == this ? mode_ : root->mode_;
}

Camera* Canvas::worldCamera() const { return worldCamera_.get(); }
void Canvas::SetWorldCamera(Camera* camera) { worldCamera_ = camera; }

float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  // A world-space root skips its scaler and uses the factor set on it.
  if (root->renderMode() != RenderMode::WorldSpace)
    if (auto* scaler = root->gameObject()->GetComponent<CanvasScaler>(); scaler && scaler->enabled()) {
      Rect px = root->pixelRect();
      return scaler->ComputeScaleFactor({px.width, px.height});
    }
  return root->scaleFactor_;
}

// Must not ask for the scale factor, since scaleFactor calls this to feed the scaler.
Rect Canvas::pixelRect() const {
  const Canvas* root = rootCanvas();
  if (root->mode_ == RenderMode::ScreenSpaceCamera)
    if (Camera* cam = root->worldCamera()) return cam->pixelRect();
  return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

}  // namespace engine
