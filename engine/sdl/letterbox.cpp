/*
 * Computes the scale, bars and point ratio that place the content in an output, raising sizes
 * below 1 to 1 so that no division meets a zero.
 */
#include "engine/sdl/letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

Letterbox Letterbox::Fit(int contentWidth, int contentHeight, int outputWidth, int outputHeight, int windowWidth,
                         int windowHeight) {
  Letterbox b;
  b.contentWidth = std::max(1, contentWidth);
  b.contentHeight = std::max(1, contentHeight);
  outputWidth = std::max(1, outputWidth);
  outputHeight = std::max(1, outputHeight);
  b.outputWidth = outputWidth;
  b.outputHeight = outputHeight;
  // The tighter side decides: 640 x 960 in 1280 x 1200 gives min(2, 1.25) = 1.25, so offsetX is
  // (1280 - 800) / 2 = 240.
  b.scale = std::min(static_cast<float>(outputWidth) / b.contentWidth, static_cast<float>(outputHeight) / b.contentHeight);
  // Whole pixels for the bars, so the content's edges do not blur.
  b.offsetX = std::floor((outputWidth - b.contentWidth * b.scale) / 2);
  b.offsetY = std::floor((outputHeight - b.contentHeight * b.scale) / 2);
  if (windowWidth > 0 && windowHeight > 0) {
    b.pointScaleX = static_cast<float>(outputWidth) / windowWidth;
    b.pointScaleY = static_cast<float>(outputHeight) / windowHeight;
  }
  return b;
}

}  // namespace engine::sdl
