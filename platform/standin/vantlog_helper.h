#pragma once
// Stand-in for the analytics logger on the module object until the ads-and-analytics layer has the real
// one: it reads the application's identity when it wakes (so it must come after the platform context),
// times the session and records the events it would send. At quit it ends the session on the profile's
// counters.

#include <map>
#include <string>
#include <vector>

#include "engine/component.h"

class VantlogHelper : public engine::Component {
 public:
  void Awake() override;
  void OnApplicationQuit() override;

  // Sent as "param_1", "param_2", ... holding each value's text; dropped with an error while the
  // analytics service is not ready.
  static void logEvent(const std::string& name, const std::vector<std::string>& values);
  // Seconds of game time since the session began; 0 without a session.
  static float ElapseTime();
  static void logItemEarn(const std::string&, int, int, const std::string&) {}
  static void logItemUse(const std::string&, int, int, const std::string&) {}
  static void SetPrefix(std::string prefix);
  static std::string Prefix();

  struct Event {
    std::string name;
    std::map<std::string, std::string> parameters;
    bool operator==(const Event&) const = default;
  };
  static std::vector<Event> Events();

  // What it read from the platform context and the profile when it woke.
  std::string appID;
  std::string storeName;
  std::string uuid;
  std::string installVersion;
  std::string installTime;

  static void ResetForTests();
};
