#include "sdk/device.h"

#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include <cctype>
#include <cstdlib>
#include <mutex>

#include "engine/engine.h"

namespace sdk {
namespace {

struct State {
  std::mutex mutex;
  std::optional<std::string> region;
  int width = 640;
  int height = 960;
  float dpi = 0;
  std::optional<DisplayMetrics> metrics;
};

State& S() {
  static State s;
  return s;
}

const bool resetHooked = (engine::Engine::AddResetHook([] { Device::Reset(); }), true);

}  // namespace

std::string Device::RegionFromLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]
  auto us = locale.find('_');
  if (us == std::string_view::npos) return "";
  std::string_view rest = locale.substr(us + 1);
  size_t end = 0;
  while (end < rest.size() && std::isalpha(static_cast<unsigned char>(rest[end]))) ++end;
  if (end != 2) return "";
  std::string out(rest.substr(0, 2));
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string Device::RegionCode() {
  {
    State& s = S();
    std::lock_guard lock(s.mutex);
    if (s.region) return *s.region;
  }
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v) return RegionFromLocale(v);
  }
  return "";
}

void Device::SetRegionCode(std::optional<std::string> region) {
  std::lock_guard lock(S().mutex);
  S().region = std::move(region);
}

std::string Device::Model() {
  utsname u{};
  if (uname(&u) != 0) return "unknown";
  return std::string(u.sysname) + " " + u.machine;
}

int Device::TotalMemoryMegabytes() {
  struct sysinfo info {};
  if (sysinfo(&info) != 0) return 0;
  return static_cast<int>(static_cast<unsigned long long>(info.totalram) * info.mem_unit / (1024ull * 1024ull));
}

int Device::ScreenWidth() {
  std::lock_guard lock(S().mutex);
  return S().width;
}

int Device::ScreenHeight() {
  std::lock_guard lock(S().mutex);
  return S().height;
}

void Device::SetScreenSize(int width, int height) {
  std::lock_guard lock(S().mutex);
  S().width = width;
  S().height = height;
}

float Device::ScreenDpi() {
  std::lock_guard lock(S().mutex);
  return S().dpi;
}

void Device::SetScreenDpi(float dpi) {
  std::lock_guard lock(S().mutex);
  S().dpi = dpi;
}

DisplayMetrics Device::Metrics() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  if (s.metrics) return *s.metrics;
  float dpi = s.dpi > 0 ? s.dpi : 160.0f;
  return DisplayMetrics{s.width, s.height, dpi, dpi};
}

void Device::SetMetrics(std::optional<DisplayMetrics> metrics) {
  std::lock_guard lock(S().mutex);
  S().metrics = metrics;
}

void Device::Reset() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.region.reset();
  s.width = 640;
  s.height = 960;
  s.dpi = 0;
  s.metrics.reset();
}

}  // namespace sdk
