#pragma once
// Stand-in for the light analytics logger of the ads-and-analytics layer: one information line per
// event, nothing sent.

#include <string>
#include <vector>

class VantlogLight {
 public:
  // "VantlogLight.logEvent:" + name + " v1:" + first value + " v2:" + ...
  static void logEvent(const std::string& name, const std::vector<std::string>& values);
};
