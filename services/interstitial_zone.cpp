/*
 * Renders a zone as one line of text; a missing name comes out as empty parentheses, "Zone ()".
 */
#include "services/interstitial_zone.h"

std::string InterstitialZone::ToString() const {
  std::string when = std::to_string(static_cast<int32_t>(When));  // a number that names no member
  for (const auto& [value, name] : JsonEnumNames(When))
    if (value == When) when = name;
  return "Zone (" + Name.value_or("") + ") When (" + when + ") Interval (" + std::to_string(Interval) + ")";
}
