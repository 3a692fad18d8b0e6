/*
 * Numbers the stores and turns each number into its enumerator's spelling, which the analytics
 * logger keeps as its store name.
 */
#pragma once
// The store a build is made for.

#include <cstdint>

namespace Hollyfen {

enum class StoreType : int32_t {
  AppleStore = 0,
  GoogleStore = 1,
  Tstore = 2,
  OllehStore = 3,
  AmazonStore = 4,
  BlackBerryStore = 5,
  MacAppStore = 6,
  MetroStore = 7,
  WP8Store = 8,
  FacebookStore = 9,
};

inline const char* StoreTypeName(StoreType t) {
  // There is no default label, so compilers that check enum switches can warn when a new store has
  // no name here.
  switch (t) {
    case StoreType::AppleStore: return "AppleStore";
    case StoreType::GoogleStore: return "GoogleStore";
    case StoreType::Tstore: return "Tstore";
    case StoreType::OllehStore: return "OllehStore";
    case StoreType::AmazonStore: return "AmazonStore";
    case StoreType::BlackBerryStore: return "BlackBerryStore";
    case StoreType::MacAppStore: return "MacAppStore";
    case StoreType::MetroStore: return "MetroStore";
    case StoreType::WP8Store: return "WP8Store";
    case StoreType::FacebookStore: return "FacebookStore";
  }
  // Reached by a value outside the enum, such as 10 cast from an integer.
  return "GoogleStore";
}

}  // namespace Hollyfen
