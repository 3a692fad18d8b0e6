#include "engine/sdl/render_driver.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#if defined(__unix__)
#include <dirent.h>
#include <poll.h>
#if defined(__linux__)
#include <sys/prctl.h>
#endif
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace engine::sdl {
namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::string NameOf(SDL_Renderer* r) {
  SDL_RendererInfo info{};
  return r && SDL_GetRendererInfo(r, &info) == 0 && info.name ? info.name : "";
}

bool Asked(const char* hint) {
  const char* v = SDL_GetHint(hint);
  return v && *v;
}

#if defined(__unix__)
// Only a process of one thread forks safely: a lock another thread holds would stay held in the child.
bool SingleThreaded() {
#if defined(__linux__)
  DIR* tasks = opendir("/proc/self/task");
  if (!tasks) return false;
  int threads = 0;
  while (const dirent* e = readdir(tasks))
    if (e->d_name[0] != '.') ++threads;
  closedir(tasks);
  return threads == 1;
#else
  return false;
#endif
}

// The child: its own video, a hidden GL window, the renderer's name down the pipe, and out without
// running anything of the parent's (no exit handlers, no flushes of inherited buffers).
[[noreturn]] void AnswerProbe(int fd) {
  std::string answer;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    if (SDL_Window* w = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN)) {
      if (SDL_GLContext ctx = SDL_GL_CreateContext(w)) {
        using GetString = const unsigned char* (*)(unsigned int);
        auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        const unsigned char* s = get ? get(0x1F01 /* GL_RENDERER */) : nullptr;
        if (s) answer = reinterpret_cast<const char*>(s);
        (void)ctx;
      }
    }
  }
  for (size_t done = 0; done < answer.size();) {
    ssize_t n = write(fd, answer.data() + done, answer.size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  _exit(answer.empty() ? 1 : 0);
}
#endif

}  // namespace

RenderDriver::Probe RenderDriver::Probe::Start() {
  Probe p;
#if defined(__unix__)
  const char* video = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const bool drawsNowhere = video && (SDL_strcasecmp(video, "dummy") == 0 || SDL_strcasecmp(video, "offscreen") == 0 ||
                                      SDL_strcasecmp(video, "evdev") == 0);
  if (Asked(SDL_HINT_RENDER_DRIVER) || drawsNowhere || SDL_WasInit(SDL_INIT_VIDEO) || !SingleThreaded()) return p;
  int fds[2];
  if (pipe(fds) != 0) return p;
  std::fflush(nullptr);
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid == 0) {
    // The child holds nothing of the parent's (the player store's lock above all) and never outlives
    // it or a GL driver that hangs.
#if defined(__linux__)
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(1);
#endif
    alarm(10);
    const int answer = fds[1] == 3 ? 3 : dup2(fds[1], 3);
    if (answer != 3 || close_range(4, ~0u, 0) != 0) _exit(1);
    AnswerProbe(answer);
  }
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    return p;
  }
  p.pid_ = pid;
  p.fd_ = fds[0];
#endif
  return p;
}

RenderDriver::Probe::Probe(Probe&& o) noexcept : pid_(o.pid_), fd_(o.fd_) { o.pid_ = o.fd_ = -1; }

RenderDriver::Probe& RenderDriver::Probe::operator=(Probe&& o) noexcept {
  if (this != &o) {
    End();
    pid_ = o.pid_;
    fd_ = o.fd_;
    o.pid_ = o.fd_ = -1;
  }
  return *this;
}

RenderDriver::Probe::~Probe() { End(); }

void RenderDriver::Probe::End() {
#if defined(__unix__)
  if (fd_ >= 0) close(fd_);
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
#endif
  fd_ = pid_ = -1;
}

std::optional<std::string> RenderDriver::Probe::Answer(int timeoutMs) {
  std::optional<std::string> out;
#if defined(__unix__)
  if (fd_ < 0) return out;
  std::string text;
  char buf[256];
  const Uint64 until = SDL_GetTicks64() + static_cast<Uint64>(std::max(0, timeoutMs));
  for (;;) {
    const Uint64 now = SDL_GetTicks64();
    if (now >= until) break;
    pollfd pfd{fd_, POLLIN, 0};
    int r = poll(&pfd, 1, static_cast<int>(until - now));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;  // no answer in time: the child is ended below
    ssize_t n = read(fd_, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {  // the child is done
      int status = 0;
      if (waitpid(pid_, &status, 0) == pid_) pid_ = -1;
      if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && !text.empty()) out = text;
      break;
    }
    text.append(buf, static_cast<size_t>(n));
  }
#endif
  End();
  (void)timeoutMs;
  return out;
}

bool RenderDriver::DrawsInSoftware(std::string_view glRenderer) {
  // Mesa's llvmpipe, softpipe and swrast, the old "Software Rasterizer", and the systems' own
  // fallbacks (Windows' "GDI Generic", macOS' "Apple Software Renderer").
  static constexpr std::array<std::string_view, 6> kSoftware = {"llvmpipe", "softpipe", "swrast",
                                                                "software",  "gdi generic", "swiftshader"};
  const std::string name = Lower(glRenderer);
  return std::any_of(kSoftware.begin(), kSoftware.end(),
                     [&](std::string_view s) { return name.find(s) != std::string::npos; });
}

std::string RenderDriver::GlRendererOf(SDL_Renderer* renderer) {
  const std::string driver = NameOf(renderer);
  if (driver.rfind("opengl", 0) != 0) return {};
  // The GL renderers keep their context current on the thread that made them.
  using GetString = const unsigned char* (*)(unsigned int);
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* s = get ? get(kGlRenderer) : nullptr;
  return s ? std::string(reinterpret_cast<const char*>(s)) : std::string();
}

RenderDriver::Choice RenderDriver::Create(SDL_Window* window, bool vsync, const MakeWindow& make, Probe& probe,
                                          const std::optional<std::string>& cached) {
  Choice c;
  c.window = window;
  // SDL's software renderer draws into the window's surface, which by default is itself a texture
  // of a GL renderer; drawn straight to the window instead (SDL_FRAMEBUFFER_ACCELERATION still decides).
  auto software = [](SDL_Window* w) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
  };
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool free = !(asked && *asked);
  // A cached software GL is taken as it is (the probe runs on for the next start); a cached GPU is
  // checked below, in the process.
  std::optional<std::string> probed;
  if (free && cached && DrawsInSoftware(*cached)) {
    probed = cached;
    c.fromCache = true;
  } else if (free && !cached) {
    probed = probe.Answer();
  }
  if (probed) c.glRenderer = *probed;
  if ((asked && SDL_strcasecmp(asked, "software") == 0) || (free && probed && DrawsInSoftware(*probed))) {
    c.renderer = software(window);
  } else {
    c.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!probed) c.glRenderer = GlRendererOf(c.renderer);
    if (free && !probed && DrawsInSoftware(c.glRenderer)) {
      // A window that had a GL context keeps GL's framebuffer: a new one needs none of it.
      SDL_DestroyRenderer(c.renderer);
      c.renderer = nullptr;
      if (SDL_Window* fresh = make ? make() : nullptr) {
        SDL_DestroyWindow(c.window);
        c.window = fresh;
      }
      c.renderer = software(c.window);
    }
  }
  if (!c.renderer) c.renderer = software(c.window);
  if (!c.renderer) c.error = SDL_GetError();
  c.name = NameOf(c.renderer);
  return c;
}

std::string RenderDriver::DisplayKey() {
  static constexpr std::array<const char*, 10> kNames = {
      "DISPLAY",        "WAYLAND_DISPLAY",   "XDG_SESSION_TYPE", "SDL_VIDEODRIVER", "LIBGL_ALWAYS_SOFTWARE",
      "GALLIUM_DRIVER", "MESA_LOADER_DRIVER_OVERRIDE", "__GLX_VENDOR_LIBRARY_NAME", "__EGL_VENDOR_LIBRARY_FILENAMES",
      "DRI_PRIME"};
  std::string key;
  for (const char* name : kNames) {
    const char* v = std::getenv(name);
    if (!v) continue;
    key += name;
    key += '=';
    for (const char* c = v; *c; ++c) key += (*c == '\n' || *c == ';') ? ' ' : *c;
    key += ';';
  }
  return key;
}

std::optional<std::string> RenderDriver::ReadCache(const std::string& path) {
  if (path.empty()) return std::nullopt;
  std::ifstream in(path);
  std::string display, renderer;
  if (!std::getline(in, display) || !std::getline(in, renderer)) return std::nullopt;
  constexpr std::string_view kDisplay = "display: ", kRenderer = "gl_renderer: ";
  if (display.rfind(kDisplay, 0) != 0 || renderer.rfind(kRenderer, 0) != 0) return std::nullopt;
  if (display.substr(kDisplay.size()) != DisplayKey()) return std::nullopt;
  renderer = renderer.substr(kRenderer.size());
  if (renderer.empty()) return std::nullopt;
  return renderer;
}

bool RenderDriver::WriteCache(const std::string& path, const std::string& glRenderer) {
  if (path.empty() || glRenderer.empty() || glRenderer.find('\n') != std::string::npos) return false;
  std::error_code ec;
  const std::filesystem::path file(path);
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  // Written aside and moved over, so a reader never sees half a file.
  const std::filesystem::path temp = file.string() + ".new";
  {
    std::ofstream out(temp, std::ios::trunc);
    out << "display: " << DisplayKey() << "\ngl_renderer: " << glRenderer << "\n";
    if (!out.flush()) return false;
  }
  std::filesystem::rename(temp, file, ec);
  if (ec) std::filesystem::remove(temp, ec);
  return !ec;
}

}  // namespace engine::sdl
