/*
 * Checks the renderer choice and its cache without a GPU or a display: by names of known
 * renderers, by SDL's dummy video driver, and by a cache file in a temporary folder. The tests
 * steer the code through environment variables, which belong to the whole process, so the cache
 * test puts DISPLAY back when it ends.
 */
#include "engine/sdl/render_driver.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace engine::sdl {
namespace {

TEST(RenderDriver, TellsSoftwareOpenGlFromAGpu) {
  struct Case {
    const char* renderer;
    bool software;
  };
  // The AMD string names LLVM too, so matching that word alone would take a GPU for software. An
  // empty string, which is what a driver other than GL gives, does not count as software.
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"Mesa swrast", true},
      {"GDI Generic", true},
      {"Google SwiftShader", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
      {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
      {"virgl (Mesa 22.3)", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(RenderDriver::DrawsInSoftware(c.renderer), c.software) << c.renderer;
}

// SDL's dummy video driver has no GL: nothing is asked of a child, and the window draws in software.
TEST(RenderDriver, WithoutADisplayNothingIsProbedAndSoftwareDraws) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  RenderDriver::Probe probe = RenderDriver::Probe::Start();
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  auto make = [] { return SDL_CreateWindow("t", 0, 0, 64, 64, SDL_WINDOW_HIDDEN); };
  SDL_Window* window = make();
  ASSERT_NE(window, nullptr);
  RenderDriver::Choice c = RenderDriver::Create(window, true, make, probe);
  ASSERT_NE(c.renderer, nullptr) << c.error;
  EXPECT_EQ(c.name, "software");
  EXPECT_EQ(c.glRenderer, "");
  // Nothing had to be replaced, so the window handed in must come back and not one made again.
  EXPECT_EQ(c.window, window);
  EXPECT_FALSE(probe.Answer(0));
  SDL_DestroyRenderer(c.renderer);
  SDL_DestroyWindow(c.window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(RenderDriver, TheCacheAnswersOnlyForTheSameDisplay) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("gw-render-cache-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  // Neither folder exists at this point, so the write below succeeds only if it makes both.
  const std::string path = (dir / "sub" / "renderer.txt").string();
  const char* display = std::getenv("DISPLAY");
  const std::optional<std::string> before = display ? std::optional<std::string>(display) : std::nullopt;
  setenv("DISPLAY", ":7", 1);
  EXPECT_FALSE(RenderDriver::ReadCache(path)) << "no file yet";
  ASSERT_TRUE(RenderDriver::WriteCache(path, "llvmpipe (LLVM 15.0.6, 256 bits)"));
  EXPECT_EQ(RenderDriver::ReadCache(path), "llvmpipe (LLVM 15.0.6, 256 bits)");
  EXPECT_FALSE(fs::exists(path + ".new"));

  setenv("DISPLAY", ":8", 1);
  EXPECT_FALSE(RenderDriver::ReadCache(path)) << "another display";
  setenv("DISPLAY", ":7", 1);
  // DISPLAY matches the file again here, so only the override can make this read fail.
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  EXPECT_FALSE(RenderDriver::ReadCache(path)) << "another GL asked for";
  unsetenv("LIBGL_ALWAYS_SOFTWARE");

  // Each text lacks a usable renderer name: an empty file, a display line alone, an empty name,
  // unrelated lines. All must read as no answer.
  for (const char* text : {"", "display: DISPLAY=:7;\n", "display: DISPLAY=:7;\ngl_renderer: \n", "garbage\nmore\n"}) {
    std::ofstream(path, std::ios::trunc) << text;
    EXPECT_FALSE(RenderDriver::ReadCache(path)) << text;
  }
  EXPECT_FALSE(RenderDriver::WriteCache("", "llvmpipe"));
  EXPECT_FALSE(RenderDriver::WriteCache(path, ""));
  EXPECT_FALSE(RenderDriver::ReadCache(""));
  if (before) setenv("DISPLAY", before->c_str(), 1);
  else unsetenv("DISPLAY");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace engine::sdl
