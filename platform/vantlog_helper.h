#pragma once
// The analytics logger, a component of the module template whose state is static. It sends the game's
// events to the analytics service with their values as positional texts "param_1", "param_2", ...;
// times one stage (a level) at a time and reports it as "clearinfo", also after an app pause from
// which the app never came back; and counts the play sessions in the profile at every pause.
// It lives with the platform because the platform, the data and the screen framework all report
// through it; the analytics service itself is the stand-in in sdk/.

#include <string>
#include <vector>

#include "engine/component.h"
#include "platform/vantlog_value.h"

class VantlogHelper : public engine::Component {
 public:
  static constexpr const char* kInterruptedStageKey = "Vantlog.cielp";

  using Value = VantlogValue;

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  // The desktop's way out of the game is closing its window, where a phone always pauses the app
  // first; so a quit without that pause runs the pause's bookkeeping (the session ends, a timed stage
  // is kept for the next start).
  void OnApplicationQuit() override;

  // Sends one event; never fails to its caller. Dropped, with a line saying why, while the analytics
  // service is not ready or while the player inside the EU has not agreed to it.
  static void logEvent(const std::string& eventName, const std::vector<Value>& values);

  // Lets the analytics service collect exactly while the consent gate is open (outside the EU, or
  // once the player agreed); the consent setter calls it on every change.
  static void ApplyConsent();

  // Starts timing a stage; a stage already timed is replaced (and an assertion says so).
  static void startStageEvent(const std::string& stage);
  // Ends the timed stage: `state` true for a clear, which reports `starCount`; otherwise the stars
  // are "-1".
  static void endStageEvent(bool state, int starCount);
  static const std::string& StageName();
  // Game-time seconds since the play session began (the start, or the last resume).
  static float ElapseTime();

  // The wallet's hooks; they send nothing.
  static void logItemUse(const std::string&, int, int, const std::string&) {}
  static void logItemBuy(const std::string&, int, int, const std::string&) {}
  static void logItemEarn(const std::string&, int, int, const std::string&) {}
  static void SetPrefix(std::string prefix);
  static std::string Prefix();

  // The application and the player as the logger knows them, read when it wakes (so the platform
  // context must come first in the module template).
  std::string appID;
  std::string storeName;
  std::string uuid;
  std::string installVersion;
  std::string installTime;

  static void ResetForTests();

 private:
  static void EndSession();
};
