/*
 * Each fact comes from a value fixed in the shared state, or is worked out from the environment,
 * system files or system calls when none is fixed. Screen size and density have no such source and
 * simply hold what was last set. One mutex guards the state, and lookups that read files or the
 * environment do so after letting it go. An engine reset forgets the fixed values.
 */
#include "sdk/device.h"

#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include <openssl/evp.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <vector>

#include "engine/engine.h"

namespace sdk {
namespace {

// An empty optional means nothing is fixed and the fact is looked up. This keeps a fixed empty
// string or a fixed false apart from no answer.
struct State {
  std::mutex mutex;
  std::optional<std::string> region;
  int width = 640;
  int height = 960;
  float dpi = 0;
  std::optional<DisplayMetrics> metrics;
  std::optional<std::string> uniqueId;
  std::optional<bool> reachable;
};

State& S() {
  static State s;
  return s;
}

const bool resetHooked = (engine::Engine::AddResetHook([] { Device::Reset(); }), true);

// A file that cannot be opened reads as empty text, which callers treat as a missing source.
std::string ReadFile(const char* path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Cells(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> cells;
  for (std::string cell; in >> cell;) cells.push_back(cell);
  return cells;
}

// Whether the kernel's routing tables (their text forms) hold a default route off the loopback: IPv4
// rows are "iface destination ...", IPv6 rows "destination prefix-length ... iface".
bool HasDefaultRoute(const std::string& v4, const std::string& v6) {
  // A default route has an all-zero destination; in IPv6 the prefix length must be zero as well.
  // The size checks skip short rows, and the IPv4 heading row drops out because its second cell is
  // a word.
  std::istringstream rows4(v4), rows6(v6);
  for (std::string line; std::getline(rows4, line);)
    if (auto c = Cells(line); c.size() > 1 && c[0] != "lo" && c[1] == "00000000") return true;
  for (std::string line; std::getline(rows6, line);)
    if (auto c = Cells(line); c.size() > 2 && c.back() != "lo" && c[0] == std::string(32, '0') && c[1] == "00")
      return true;
  return false;
}

}  // namespace

std::string Device::RegionFromLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]
  auto us = locale.find('_');
  if (us == std::string_view::npos) return "";
  // For "de_DE.UTF-8" the rest is "DE.UTF-8" and the letters stop at 2, which gives "DE". "pt_BRA"
  // counts 3 letters and "es_419" none, so both give an empty region.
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
  // The first variable that is set and not empty decides, even when it names no region: with
  // LC_ALL=C the result is empty whatever LANG says.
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

std::string Device::IdentifierFromMachineId(std::string_view machineId) {
  // Surrounding blanks and the file's final newline are cut off so that they cannot change the
  // hash. Text of blanks alone counts as no id.
  size_t a = machineId.find_first_not_of(" \t\r\n"), b = machineId.find_last_not_of(" \t\r\n");
  if (a == std::string_view::npos) return "";
  // Salted with the game's name, as the id's own documentation asks of applications.
  const std::string text = "gleamwhirl:" + std::string(machineId.substr(a, b - a + 1));
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (!EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr)) return "";
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  // SHA-256 gives 32 bytes; the first 16 become 32 hex digits, high half first, so a byte of 0xAF
  // is written "af".
  for (unsigned int i = 0; i < length / 2; ++i) {  // 128 bits are plenty for an identifier
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 15];
  }
  return out;
}

std::string Device::UniqueIdentifier() {
  {
    std::lock_guard lock(S().mutex);
    if (S().uniqueId) return *S().uniqueId;
  }
  // The second path is tried only when the first yields no identifier.
  for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"})
    if (std::string id = IdentifierFromMachineId(ReadFile(path)); !id.empty()) return id;
  return "";
}

void Device::SetUniqueIdentifier(std::optional<std::string> id) {
  std::lock_guard lock(S().mutex);
  S().uniqueId = std::move(id);
}

bool Device::IsInternetReachable() {
  {
    std::lock_guard lock(S().mutex);
    if (S().reachable) return *S().reachable;
  }
  const std::string v4 = ReadFile("/proc/net/route"), v6 = ReadFile("/proc/net/ipv6_route");
  if (v4.empty() && v6.empty()) return true;  // nothing to tell from: do not claim an outage
  return HasDefaultRoute(v4, v6);
}

void Device::SetInternetReachable(std::optional<bool> reachable) {
  std::lock_guard lock(S().mutex);
  S().reachable = reachable;
}

std::string Device::Model() {
  utsname u{};
  if (uname(&u) != 0) return "unknown";
  return std::string(u.sysname) + " " + u.machine;
}

int Device::TotalMemoryMegabytes() {
  struct sysinfo info {};
  if (sysinfo(&info) != 0) return 0;
  // The product is formed in 64 bits before dividing: 2097152 units of 4096 bytes are 8589934592
  // bytes, which gives 8192.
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
  // An unknown density becomes 160 here only; ScreenDpi goes on reporting 0. Fixed metrics are
  // returned whole and ignore the screen size and density set separately.
  float dpi = s.dpi > 0 ? s.dpi : 160.0f;
  return DisplayMetrics{s.width, s.height, dpi, dpi};
}

void Device::SetMetrics(std::optional<DisplayMetrics> metrics) {
  std::lock_guard lock(S().mutex);
  S().metrics = metrics;
}

// Fields are put back one by one because a state holding a mutex cannot be assigned. The numbers
// repeat the initial values in State, so change both together.
void Device::Reset() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.region.reset();
  s.width = 640;
  s.height = 960;
  s.dpi = 0;
  s.metrics.reset();
  s.uniqueId.reset();
  s.reachable.reset();
}

}  // namespace sdk
