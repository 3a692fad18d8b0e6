#pragma once
// A render backend that walks each frame into a draw list: enabled cameras by depth, each drawing
// the renderers it sees (active, enabled, on a layer in its culling mask, inside its view) farther
// first and then by sorting order; then the canvas; then the OnGUI commands by depth. Enabled cameras
// with a target texture draw into their target first and not on the screen. Subclasses present the
// finished list (the window backend rasterises it); the last frame stays readable. It also tells
// whether a frame shows exactly the picture of the one before, so a window can leave it on screen.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/render/camera_walk.h"
#include "engine/render/draw_list.h"

namespace engine {

class Camera;

class DrawListBackend : public RenderBackend {
 public:
  DrawListBackend();
  ~DrawListBackend() override;

  void BeginFrame() override;
  void EndFrame() override;

  // What the last finished frame drew.
  const DrawList& lastFrame() const { return last_; }
  int framesDrawn() const { return frames_; }
  // True when the last frame draws the very same items as the frame before, from sprites and
  // textures that have not changed since: the same picture, pixel for pixel. False for the first.
  bool lastFrameUnchanged() const { return unchanged_; }
  // Frames so far that were unchanged in that sense.
  int framesUnchanged() const { return framesUnchanged_; }

  // The backend collecting OnGUI commands right now, or none outside the GUI pass.
  static DrawListBackend* collecting();
  // Where GUI calls land during the pass.
  DrawList& guiCommands() { return gui_; }

  // The canvas layer registers how it draws, so this layer needs nothing from it.
  using OverlayPass = void (*)(DrawList& list);
  static void SetOverlayPass(OverlayPass pass);

 protected:
  virtual void Present(const DrawList& /*frame*/) {}
  // During Present: the frame before, when it was drawn from the same sprite looks and texture
  // contents (so only its items can differ from this one's); none otherwise.
  const DrawList* previousFrame() const { return comparable_ ? &building_ : nullptr; }

 private:
  void BuildCameras(DrawList& list);
  // The versions of the list's textures in item order, and the sprite catalogue's revision.
  void Stamp(const DrawList& list, std::vector<uint64_t>& out) const;

  DrawList building_, last_, gui_;
  std::vector<std::pair<Camera*, int>> cameras_;
  std::vector<Camera*> targetCameras_;
  CameraWalk walk_;
  std::vector<size_t> guiOrder_;
  int frames_ = 0;
  std::vector<uint64_t> buildingStamp_, lastStamp_;
  bool unchanged_ = false, comparable_ = false;
  int framesUnchanged_ = 0;
};

}  // namespace engine
