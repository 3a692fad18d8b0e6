#pragma once
// The player and device profile: the user-level bit flags that switch diagnostics on, the installation's
// identifiers, the install version and time, the last analytics stage, the daily and accumulated session
// counters and the frame-rate history. Set up on first use; everything lasting lives in the store.

#include <cstdint>
#include <string>

#include "engine/date_time.h"

namespace Hollyfen {

class Profile {
 public:
  static constexpr int DEFAULT_USER_LV = 1024;
  static constexpr int SUPERUSER = 1 << 30;
  static constexpr int LOG_LOCAL = 1 << 29;
  static constexpr int LOG_REMOTE = 1 << 28;
  static constexpr int ENABLE_CHEAT = 1 << 27;
  static constexpr int AD_TEST = 1 << 26;
  static constexpr int DUMMY_AD = 1 << 24;
  static constexpr int ECHO_INPUT = 1 << 23;
  static constexpr int BIG_MOUTH = 1 << 22;
  static constexpr int AD_FREQ = 0xF00;  // a 4-bit field, bits 8 to 11
  static constexpr int F_QUARTER = 1, F_HALF = 2, F_ONE = 4, F_TWO = 8, F_THREE = 12;
  static constexpr int kFpsSamples = 120;

  // The set-up: the stored level through SetUserLv, which switches local logging.
  static void Init();
  static void SetUserLv(int level);
  static int UserLv();
  static bool IsSuperUser();
  static bool IsLogLocal();
  static bool IsLogRemote();
  static bool IsAdTest();
  static bool IsDummyAD();
  static bool IsEchoInput();
  static bool IsBigMouth();
  static float AdFrequency();
  static float GetFloat4Bit(int value) { return value * 0.25f; }
  static bool IsEnableCheat();
  static void SetIsEnableCheat(bool on);
  // "SU(False) LL(False) LR(False) EC(False) AT(False) DA(False) EI(False) FQ(1)"
  static std::string ToString();

  static std::string UUID();
  static std::string ADID();
  static std::string InstallVersion();
  static void SetInstallVersion(const std::string& version);
  static bool IsVersionChanged() { return false; }
  static std::string OldVersion() { return {}; }
  static std::string CurrentVersion() { return {}; }
  static void CheckCurrentVersion() {}
  static engine::DateTime InstallTime();
  static void SetInstallTime(engine::DateTime utc);
  // "yyyy-MM-dd HH:mm:ss GMT" with blanks as "+" and colons as "%3a".
  static std::string InstallTimeStr();
  static int16_t DaysAfterInstall();
  static bool IsServerReportDate();

  static std::string LastStageName();
  static void SetLastStageName(const std::string& stage);
  static float ElapseTime();
  // Adds this session's elapsed time to today's total once more on every read.
  static float DailySessionTime();
  static int DailySessionCount();
  static void SetDailySessionCount(int count);
  static float AccumSessionTime();
  static void SetAccumSessionTime(float seconds);
  static int AccumSessionCount();
  static void SetAccumSessionCount(int count);
  static int UsedMemory();
  // The mean of the last 120 samples; NaN before the first.
  static float FPS();
  static void UpdateFPSHistory(float sample);

  // The install-time escape: blank -> "+", ':' -> "%3a"; the unescape also reads any %XX.
  static std::string EscapeInstallTime(std::string_view text);
  static std::string UnescapeInstallTime(std::string_view text);

  static void ResetForTests();
};

}  // namespace Hollyfen
