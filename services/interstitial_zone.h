#pragma once
// One entry of the interstitial zone list: the popup or screen it belongs to (named as the screen
// manager names it), the direction it applies to, and the least time since the last full-screen advert
// before it lets an interstitial through.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

struct InterstitialZone {
  enum class WHEN : int32_t { NONE = 0, IN = 1, OUT = 2 };

  // None when the entry names nothing: it then matches no popup or screen.
  std::optional<std::string> Name;
  WHEN When = WHEN::NONE;
  int32_t Interval = 0;  // seconds

  static WHEN WhenOf(bool isEnter) { return isEnter ? WHEN::IN : WHEN::OUT; }
  // The whole name, case-sensitively, and the direction.
  bool IsStatusMatch(std::string_view name, WHEN when) const { return Name && *Name == name && When == when; }
  // "Zone (ClearPopup) When (OUT) Interval (60)".
  std::string ToString() const;

  template <class D>
  static void DescribeMembers(D& d) {
    d.FullName("InterstitialZone");
    d.Field("Name", &InterstitialZone::Name);
    d.Field("When", &InterstitialZone::When);
    d.Field("Interval", &InterstitialZone::Interval);
  }
  bool operator==(const InterstitialZone&) const = default;
};

constexpr auto JsonEnumNames(InterstitialZone::WHEN) {
  using W = InterstitialZone::WHEN;
  return std::array{std::pair{W::NONE, "NONE"}, std::pair{W::IN, "IN"}, std::pair{W::OUT, "OUT"}};
}
