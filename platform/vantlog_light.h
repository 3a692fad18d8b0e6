#pragma once
// The light analytics logger: one information line per event, nothing sent.

#include <string>
#include <vector>

#include "platform/vantlog_value.h"

class VantlogLight {
 public:
  // "VantlogLight.logEvent:" + name + " v1:" + first value + " v2:" + ... ("" for none).
  static void logEvent(const std::string& eventName, const std::vector<VantlogValue>& values);
};
