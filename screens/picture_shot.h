#pragma once
// The picture tests' shot: the last frame the headless backend took, painted by the software renderer
// at the portrait 640 x 960 and saved under `file` beside the test for a person to look at. A shot that
// cannot be painted or saved fails the test and gives a blank 1 x 1 picture.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/render/headless_render_backend.h"
#include "engine/sdl/png_image.h"
#include "engine/sdl/screenshot.h"

namespace picture_testing {

inline constexpr int kWidth = 640, kHeight = 960;

inline engine::sdl::PngImage SaveShot(const engine::HeadlessRenderBackend& backend, const std::string& file) {
  std::string error;
  std::optional<engine::sdl::PngImage> img =
      engine::sdl::Screenshot::RenderOffscreen(backend.lastFrame(), kWidth, kHeight, &error);
  EXPECT_TRUE(img) << error;
  if (!img) return engine::sdl::PngImage(1, 1);
  EXPECT_TRUE(img->Save(file, &error)) << error;
  return *img;
}

}  // namespace picture_testing
