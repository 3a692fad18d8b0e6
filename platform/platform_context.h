#pragma once
// The application's identity on the module object: decides the first run, keeps the install and
// last-played dates, writes the start-up banner, samples the frame rate for the profile and, when the
// profile asks for it, echoes the first touch every frame.

#include <functional>
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/date_time.h"
#include "engine/math/vector3.h"
#include "engine/routine.h"
#include "platform/store_type.h"

namespace Hollyfen {

class PlatformContext : public engine::Component {
 public:
  // The one text form of "lastPlayed" and "installed", in UTC.
  static constexpr std::string_view kDateForm = "yyyy/MM/dd HH:mm:ss";

  std::string appID;
  std::string appDisplayName;
  engine::Vector3 prePosition;
  std::string bundleVersion;
  std::string bundleIdentifier;
  std::string revision;
  std::string sharedRevision;
  StoreType storeType = StoreType::GoogleStore;
  std::string storeKey;

  bool isFirstRun = false;
  std::string recoverPoint;
  engine::DateTime lastPlayed;
  engine::DateTime installed;

  void Awake() override;
  void OnApplicationQuit() override;

  // The first touch as the input echo reports it: the phase's name ("Began", "Moved", ...) and its
  // position in screen pixels. The engine's input is the source unless a test installs another.
  struct Touch {
    std::string phase;
    float x = 0;
    float y = 0;
  };
  using TouchSource = std::function<std::optional<Touch>()>;
  static void SetTouchSource(TouchSource source);

  bool echoingInput() const { return echoRunning_; }

  static void ResetForTests();

 private:
  engine::Routine CoEchoInput();
  engine::Routine CoSampleFrameRate();
  static engine::DateTime ReadStoredDate(const char* key, bool* present);

  bool echoRunning_ = false;
};

}  // namespace Hollyfen
