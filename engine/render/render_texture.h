#pragma once
// An offscreen target a camera draws into instead of the screen: width x height pixels of 8-bit
// RGBA, row 0 at the bottom as in textures, with the depth buffer size it was made with. The active
// target is the one Texture2D::ReadPixels copies from. What is drawn lands in texture(), which
// renderers can show like any other texture (a material's main texture).
//
// Turning a draw list into pixels is the rasteriser's work; the window layer installs one that
// needs no display, so headless runs and tests have it too. Without one nothing is drawn.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"

namespace engine {

class Camera;
class DrawList;
class Texture2D;

class RenderTexture {
 public:
  // Draws a finished draw list, whose positions are the target's pixels (top-left origin), into it.
  class Rasteriser {
   public:
    virtual ~Rasteriser() = default;
    // False, saying why in `error`, when the target could not be drawn.
    virtual bool Draw(const DrawList& list, RenderTexture& target, std::string* error) = 0;
  };

  // Sizes below one pixel are raised to one. New pixels are transparent black.
  RenderTexture(int width, int height, int depth = 0);

  int width() const { return width_; }
  int height() const { return height_; }
  // Bits of its depth buffer (0, 16 or 24); drawing orders by depth, so this is only what was asked.
  int depth() const { return depth_; }
  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  Color32 GetPixel32(int x, int y) const;

  // A target for a short while, reused from those given back when one of that size is free.
  static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth = 0);
  // Hands a temporary target back; it must not be used afterwards.
  static void ReleaseTemporary(std::shared_ptr<RenderTexture> target);

  // The target reads come from; none reads nothing.
  static const std::shared_ptr<RenderTexture>& active();
  static void SetActive(std::shared_ptr<RenderTexture> target);

  static void SetRasteriser(std::shared_ptr<Rasteriser> rasteriser);
  static Rasteriser* rasteriser();

  // What `camera` sees, drawn into `target` (Camera::Render comes here). A camera that does not clear
  // draws over what the target already shows.
  static bool DrawCamera(const Camera& camera, RenderTexture& target);

  // Active target, free temporaries and rasteriser dropped; Engine::Reset() calls it.
  static void Reset();

 private:
  int width_, height_, depth_;
  bool temporary_ = false;
  std::shared_ptr<Texture2D> texture_;
};

}  // namespace engine
