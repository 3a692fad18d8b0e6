#pragma once
// Where the game's fixed-size content sits in a window of any size: scaled to fit whole, centred,
// with bars on the two other sides, so the content keeps its aspect. Maps content pixels (top-left
// origin) to output pixels and back; the window's points map to output pixels by the high-DPI ratio.

#include "engine/math/rect.h"
#include "engine/math/vector2.h"

namespace engine::sdl {

struct Letterbox {
  int contentWidth = 1, contentHeight = 1;
  int outputWidth = 1, outputHeight = 1;
  // The area the content covers in output pixels.
  float scale = 1, offsetX = 0, offsetY = 0;
  // Output pixels per window point (2 on a high-DPI display that reports points).
  float pointScaleX = 1, pointScaleY = 1;

  // Content of the given size shown in an output of the given size; `windowWidth/Height` are the
  // window's size in points (the same as the output when the display has no high-DPI scaling).
  static Letterbox Fit(int contentWidth, int contentHeight, int outputWidth, int outputHeight, int windowWidth = 0,
                       int windowHeight = 0);

  Vector2 ToOutput(Vector2 content) const { return {content.x * scale + offsetX, content.y * scale + offsetY}; }
  Rect ToOutput(Rect content) const {
    return {content.x * scale + offsetX, content.y * scale + offsetY, content.width * scale, content.height * scale};
  }
  Vector2 ToContent(Vector2 output) const { return {(output.x - offsetX) / scale, (output.y - offsetY) / scale}; }
  // A window point (top-left origin) in content pixels, top-left origin.
  Vector2 PointToContent(Vector2 point) const { return ToContent({point.x * pointScaleX, point.y * pointScaleY}); }
  // A point given as fractions of the window (touch events) in content pixels, top-left origin.
  Vector2 FractionToContent(Vector2 f) const { return ToContent({f.x * outputWidth, f.y * outputHeight}); }
  bool Contains(Vector2 content) const {
    return content.x >= 0 && content.y >= 0 && content.x < contentWidth && content.y < contentHeight;
  }
  // The content area in whole output pixels.
  Rect OutputRect() const { return ToOutput(Rect(0, 0, static_cast<float>(contentWidth), static_cast<float>(contentHeight))); }
};

}  // namespace engine::sdl
