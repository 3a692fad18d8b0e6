#pragma once
// The second analytics sender: the screen framework tells it each popup that has opened. It has no
// effect.

#include <map>
#include <string>

class FlurryLogSender {
 public:
  static void Log(const std::string&, const std::map<std::string, std::string>&) {}
};
