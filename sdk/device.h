#pragma once
// Facts about the machine the game runs on, as a phone would report them: region code from the user's
// locale, model, memory, screen size and density, a unique identifier and network reachability. Every
// fact can be fixed by tests or by the front end.

#include <optional>
#include <string>
#include <string_view>

namespace sdk {

// The display as a phone's window manager describes it.
struct DisplayMetrics {
  int widthPixels = 0;
  int heightPixels = 0;
  float xdpi = 0;
  float ydpi = 0;
};

class Device {
 public:
  // The two-letter region of a POSIX locale name ("de_DE.UTF-8" -> "DE"); empty when it names none.
  static std::string RegionFromLocale(std::string_view locale);
  // The region of the user's locale (LC_ALL, then LC_MESSAGES, then LANG), or the fixed one.
  static std::string RegionCode();
  static void SetRegionCode(std::optional<std::string> region);

  // The device's unique identifier: a hash of the machine id (so the id itself never leaves the
  // machine), the same on every run; empty when the machine has none. Or the fixed one.
  static std::string UniqueIdentifier();
  static void SetUniqueIdentifier(std::optional<std::string> id);
  // The hash the identifier is made of, from the text of a machine-id file; empty for an empty text.
  static std::string IdentifierFromMachineId(std::string_view machineId);
  // Whether the network is reachable, as a phone's connectivity service answers: here, whether the
  // machine has a default route (true when the routing table cannot be read). Or the fixed answer.
  static bool IsInternetReachable();
  static void SetInternetReachable(std::optional<bool> reachable);

  static std::string Model();
  static int TotalMemoryMegabytes();

  // Screen size in pixels; the authored portrait layout until the front end says otherwise.
  static int ScreenWidth();
  static int ScreenHeight();
  static void SetScreenSize(int width, int height);
  // Dots per inch as the engine reports them; 0 when unknown, as on many desktops.
  static float ScreenDpi();
  static void SetScreenDpi(float dpi);

  // What a phone's window manager would answer; made from the screen facts unless fixed.
  static DisplayMetrics Metrics();
  static void SetMetrics(std::optional<DisplayMetrics> metrics);

  static void Reset();
};

}  // namespace sdk
