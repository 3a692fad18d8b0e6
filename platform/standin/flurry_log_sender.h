#pragma once
// Stand-in for the second analytics sender; it has no effect.

#include <map>
#include <string>

class FlurryLogSender {
 public:
  static void Log(const std::string&, const std::map<std::string, std::string>&) {}
};
