/*
 * Draws a camera's view into an offscreen target and lends out temporary targets. The static calls
 * share one state: the active target, the returned temporaries, the installed rasteriser, and a
 * draw list and camera walk kept between draws. DrawCamera fills the list from the camera and
 * hands it to the rasteriser, so one must be installed first, and a draw cannot start inside
 * another.
 */
#include "engine/render/render_texture.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/camera_walk.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture_2d.h"

namespace engine {
namespace {

// Temporaries given back and kept for reuse; more than this many are let go.
constexpr size_t kMaxFreeTemporaries = 8;

struct State {
  std::shared_ptr<RenderTexture> active;
  std::vector<std::shared_ptr<RenderTexture>> free;
  std::shared_ptr<RenderTexture::Rasteriser> rasteriser;
  // Reused by every offscreen draw.
  DrawList list;
  CameraWalk walk;
  bool drawing = false;
};

// Built on first use, so it is ready even for calls made during static initialisation.
State& S() {
  static State state;
  return state;
}

// The comma expression runs AddResetHook once at start-up; the value true merely gives the
// constant something to hold.
const bool registered = (Engine::AddResetHook([] { RenderTexture::Reset(); }), true);

}  // namespace

// texture_ is declared after the sizes and so initialised after them: it is created with the
// raised values.
RenderTexture::RenderTexture(int width, int height, int depth)
    : width_(std::max(1, width)), height_(std::max(1, height)), depth_(std::max(0, depth)),
      texture_(Texture2D::Create(width_, height_)) {
  (void)registered;
}

Color32 RenderTexture::GetPixel32(int x, int y) const { return texture_->GetPixel32(x, y); }

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth) {
  auto& free = S().free;
  // Raised just as the constructor does, because the search compares stored sizes: a request for 0
  // x 16 must find a target kept as 1 x 16.
  width = std::max(1, width);
  height = std::max(1, height);
  depth = std::max(0, depth);
  for (auto it = free.begin(); it != free.end(); ++it)
    if ((*it)->width_ == width && (*it)->height_ == height && (*it)->depth_ == depth) {
      // A reused target is not cleared here and still shows its last picture. Its temporary_ flag
      // stays set, so it can be given back again.
      std::shared_ptr<RenderTexture> t = std::move(*it);
      free.erase(it);
      return t;
    }
  auto t = std::make_shared<RenderTexture>(width, height, depth);
  t->temporary_ = true;
  return t;
}

void RenderTexture::ReleaseTemporary(std::shared_ptr<RenderTexture> target) {
  if (!target) return;
  if (!target->temporary_) {
    Log::Warning("RenderTexture.ReleaseTemporary: the target was not taken with GetTemporary");
    return;
  }
  auto& free = S().free;
  // A target given back twice is kept once; otherwise two later callers could receive the same
  // one.
  if (std::find(free.begin(), free.end(), target) != free.end()) return;
  // The one returned longest ago makes room: with 8 kept, a ninth pushes out the first.
  if (free.size() >= kMaxFreeTemporaries) free.erase(free.begin());
  free.push_back(std::move(target));
}

const std::shared_ptr<RenderTexture>& RenderTexture::active() { return S().active; }

void RenderTexture::SetActive(std::shared_ptr<RenderTexture> target) { S().active = std::move(target); }

void RenderTexture::SetRasteriser(std::shared_ptr<Rasteriser> rasteriser) { S().rasteriser = std::move(rasteriser); }

RenderTexture::Rasteriser* RenderTexture::rasteriser() { return S().rasteriser.get(); }

bool RenderTexture::DrawCamera(const Camera& camera, RenderTexture& target) {
  State& s = S();
  const std::string& name = camera.gameObject()->name();
  if (!s.rasteriser) {
    Log::Error("Camera.Render: nothing can draw offscreen, so '" + name + "' draws nothing");
    return false;
  }
  if (s.drawing) {
    Log::Error("Camera.Render: '" + name + "' asked to draw while another offscreen draw runs");
    return false;
  }
  // No return may come between here and the line that lowers the flag, or later offscreen draws
  // would all be refused.
  s.drawing = true;
  s.list.Clear();
  // Unless the camera clears to a colour, the target's present picture becomes the first item, at
  // full size, so that what follows is drawn over it.
  if (camera.clearFlags() != CameraClearFlags::SolidColor) {
    DrawItem& before = s.list.Add(DrawKind::Texture, DrawPass::Camera);
    before.camera = 0;
    before.texture = target.texture_;
    before.rect = {0, 0, static_cast<float>(target.width_), static_cast<float>(target.height_)};
  }
  s.walk.PlaceRenderers();
  s.walk.Draw(camera, 0, static_cast<float>(target.height_), s.list);
  std::string error;
  bool ok = s.rasteriser->Draw(s.list, target, &error);
  s.drawing = false;
  if (!ok) Log::Error("Camera.Render: '" + name + "' could not be drawn: " + error);
  return ok;
}

void RenderTexture::Reset() {
  State& s = S();
  s.active.reset();
  s.free.clear();
  // After a reset DrawCamera fails until a rasteriser is installed again.
  s.rasteriser.reset();
}

}  // namespace engine
