#pragma once
// Which SDL render driver draws the window. A GPU's OpenGL is the fast one; an OpenGL that rasterises
// in software (llvmpipe and the like, usual on virtual machines and CI) is not: its threads cost a
// good part of a core and about a hundred megabytes to draw what SDL's own software renderer draws
// on one thread, so there the software renderer is chosen. SDL_RENDER_DRIVER, when set, decides.
// Which GL the display gives is asked by a short-lived child process: once loaded, a GL driver keeps
// its memory and threads in the process even when it is let go. The answer is kept in a small cache
// file for the same display settings, so a warm start waits for no child: a cached GPU is checked in
// the process itself (its GL is loaded anyway), a cached software GL is asked again meanwhile, and
// the answer is kept for the next start.

#include <SDL.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine::sdl {

class RenderDriver {
 public:
  struct Choice {
    SDL_Window* window = nullptr;      // the window the renderer draws in (made again when needed)
    SDL_Renderer* renderer = nullptr;  // none, with the reason in `error`, when nothing could draw
    std::string name;                  // SDL's name of the driver ("opengl", "software", ...)
    std::string glRenderer;            // the OpenGL renderer it found, when it asked one
    std::string error;
    bool fromCache = false;            // the GL renderer was taken from the cache, not asked
  };
  // The question to the child, asked before this process starts SDL's video (the child must not share
  // its display connection) and answered, within a timeout, when the renderer is made.
  class Probe {
   public:
    // Starts the child, unless SDL_RENDER_DRIVER decides, the video driver draws nowhere, or the
    // process already runs other threads (then the renderer is asked in this process).
    static Probe Start();
    Probe() = default;
    Probe(Probe&& other) noexcept;
    Probe& operator=(Probe&& other) noexcept;
    ~Probe();
    // The GL_RENDERER string the child found; none when nothing was asked or no answer came.
    std::optional<std::string> Answer(int timeoutMs = 3000);
    bool asked() const { return fd_ >= 0; }

   private:
    void End();  // no child left running, no pipe left open
    int pid_ = -1, fd_ = -1;
  };

  // Makes the window again, as the first one was made (hidden, so only the final one is ever shown).
  using MakeWindow = std::function<SDL_Window*()>;

  // Makes a renderer for `window` (made by `make`). With the probe's answer, a software GL is never
  // loaded here; without one, the GL renderer is made and, when it draws in software, replaced along
  // with its window. The caller owns the window and the renderer and shows the window.
  // `cached` is the GL renderer the cache holds for this display; with one, the probe is not waited for.
  static Choice Create(SDL_Window* window, bool vsync, const MakeWindow& make, Probe& probe,
                       const std::optional<std::string>& cached = std::nullopt);

  // The cache: the GL renderer last found under the same display settings, or none (no file, another
  // display, unreadable). Writing it makes its folder; an empty path reads and writes nothing.
  static std::optional<std::string> ReadCache(const std::string& path);
  static bool WriteCache(const std::string& path, const std::string& glRenderer);
  // The settings that decide which GL a process gets (display, session, GL overrides), as one line.
  static std::string DisplayKey();
  // Whether an OpenGL renderer string names a software rasteriser.
  static bool DrawsInSoftware(std::string_view glRenderer);
  // The GL_RENDERER string of a GL renderer's context, or empty for another driver.
  static std::string GlRendererOf(SDL_Renderer* renderer);
};

}  // namespace engine::sdl
