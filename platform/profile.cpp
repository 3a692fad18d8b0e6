/*
 * Keeps the user level, install data and session counters in one process-wide state backed by the
 * PlayerPrefs store. Methods that use either go through EnsureSetUp, which loads the level once,
 * so the store must be open before the first use. The installation id, install version and install
 * time are looked up on first request, created if missing, and then served from memory. The
 * session counters are read from the store on each call instead. The engine's reset hook clears
 * the memory and leaves the store alone, so the next use loads from it again.
 */
#include "platform/profile.h"

#include <atomic>
#include <deque>
#include <limits>
#include <optional>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/random.h"
#include "platform/debugger.h"
#include "platform/invariant_text.h"
#include "platform/native_interface.h"
#include "platform/vantlog_helper.h"

namespace Hollyfen {
namespace {

using engine::PlayerPrefs;

// An empty optional means the value has not been looked up since the last reset, which is
// different from a value that is an empty string.
struct State {
  int userLv = Profile::DEFAULT_USER_LV;
  std::optional<std::string> uuid;
  std::optional<std::string> adid;
  std::optional<engine::DateTime> installTime;
  std::optional<std::string> installVersion;
  std::deque<float> fpsHistory;
  bool isEnableCheat = false;
};

State& S() {
  static State s;
  return s;
}

enum SetUp { kNotSet = 0, kSettingUp = 1, kSet = 2 };
std::atomic<int> setUp{kNotSet};

// Runs once; a use while it runs (SetUserLv reads the summary) goes on without recursing.
void EnsureSetUp() {
  int expected = kNotSet;
  // Only the caller that moves the state away from kNotSet does the loading. SetUserLv and the
  // flag readers call back into here during set-up, find kSettingUp and return at once.
  if (!setUp.compare_exchange_strong(expected, kSettingUp)) return;
  S() = State{};
  // Going through the setter also writes the level back, so a first run stores the default and an
  // out-of-range stored level is replaced.
  Profile::SetUserLv(PlayerPrefs::GetInt("Profile.userLv", Profile::DEFAULT_USER_LV));
  setUp = kSet;
}

bool Bit(int mask) {
  EnsureSetUp();
  return (S().userLv & mask) != 0;
}

std::string TodayUtc() { return engine::WallClock::UtcNow().ToString("yyyy-MM-dd"); }

constexpr std::string_view kInstallForm = "yyyy-MM-dd HH:mm:ss";

// The initialiser registers the hook during static initialisation; the bool exists only to give
// that call a place to run.
const bool resetHooked = (engine::Engine::AddResetHook([] { Profile::ResetForTests(); }), true);

}  // namespace

void Profile::Init() { EnsureSetUp(); }

void Profile::SetUserLv(int level) {
  EnsureSetUp();
  if (level < 1) {
    Debugger::LogError("Profile.SetUserLv out of range set to default : " + std::to_string(level));
    level = DEFAULT_USER_LV;
  }
  // The level has to be in the state before the next steps, because IsLogLocal and ToString read
  // it from there. Logging is switched before the summary is logged, so the new level already
  // governs that line.
  S().userLv = level;
  PlayerPrefs::SetInt("Profile.userLv", level);
  Debugger::SetEnableLocalLog(IsLogLocal());
  Debugger::Log("Profile.SetUserLv: " + std::to_string(level) + "  " + ToString());
}

int Profile::UserLv() {
  EnsureSetUp();
  return S().userLv;
}

bool Profile::IsSuperUser() { return Bit(SUPERUSER); }
bool Profile::IsLogLocal() { return Bit(LOG_LOCAL); }
bool Profile::IsLogRemote() { return Bit(LOG_REMOTE); }
bool Profile::IsAdTest() { return Bit(AD_TEST); }
bool Profile::IsDummyAD() { return Bit(DUMMY_AD); }
bool Profile::IsEchoInput() { return Bit(ECHO_INPUT); }
bool Profile::IsBigMouth() { return Bit(BIG_MOUTH); }

float Profile::AdFrequency() {
  EnsureSetUp();
  // The default 1024 is 0x400; masked and shifted it is 4, and 4 * 0.25 gives a frequency of 1. A
  // field of 12 gives 3.
  return GetFloat4Bit((S().userLv & AD_FREQ) >> 8);
}

bool Profile::IsEnableCheat() {
  EnsureSetUp();
  return S().isEnableCheat;
}

// Held in memory only, so the switch is off again after a reset.
void Profile::SetIsEnableCheat(bool on) {
  EnsureSetUp();
  S().isEnableCheat = on;
}

std::string Profile::ToString() {
  using T = InvariantText;
  return "SU(" + T::Bool(IsSuperUser()) + ") LL(" + T::Bool(IsLogLocal()) + ") LR(" + T::Bool(IsLogRemote()) +
         ") EC(" + T::Bool(IsEnableCheat()) + ") AT(" + T::Bool(IsAdTest()) + ") DA(" + T::Bool(IsDummyAD()) +
         ") EI(" + T::Bool(IsEchoInput()) + ") FQ(" + T::Float(AdFrequency()) + ")";
}

std::string Profile::UUID() {
  EnsureSetUp();
  State& s = S();
  if (s.uuid) return *s.uuid;
  if (PlayerPrefs::HasKey("UUID")) {
    s.uuid = PlayerPrefs::GetString("UUID");
  } else {
    s.uuid = engine::Random::NewGuid() + "_GUID";
    PlayerPrefs::SetString("UUID", *s.uuid);
    // Saved at once so that a run that is killed right afterwards still leaves the same id for the
    // next one.
    PlayerPrefs::Save();
  }
  return *s.uuid;
}

std::string Profile::ADID() {
  EnsureSetUp();
  State& s = S();
  if (s.adid) return *s.adid;
  std::string id = NativeInterface::StaticAdvertiserIdentifier();
  if (id.empty()) {
    Debugger::LogWarning("Profile.ADID not found using UUID");
    id = UUID();
  }
  s.adid = id;
  return id;
}

std::string Profile::InstallVersion() {
  EnsureSetUp();
  State& s = S();
  if (s.installVersion) return *s.installVersion;
  if (PlayerPrefs::HasKey("InstallVersion")) {
    s.installVersion = PlayerPrefs::GetString("InstallVersion");
    return *s.installVersion;
  }
  // The first request records the current bundle version, and later runs read that record, so it
  // stays the same when the app is updated. The setter fills the cache that the next line
  // dereferences.
  SetInstallVersion(NativeInterface::GetBundleVersion());
  return *s.installVersion;
}

void Profile::SetInstallVersion(const std::string& version) {
  EnsureSetUp();
  S().installVersion = version;
  PlayerPrefs::SetString("InstallVersion", version);
  PlayerPrefs::Save();
}

engine::DateTime Profile::InstallTime() {
  EnsureSetUp();
  State& s = S();
  if (s.installTime) return *s.installTime;
  std::string stored = PlayerPrefs::GetString("InstallTime", "");
  // A missing entry and an empty one are treated alike: the install time becomes now.
  if (stored.empty()) {
    SetInstallTime(engine::WallClock::UtcNow());
    return *s.installTime;
  }
  std::string text = UnescapeInstallTime(stored);
  if (auto parsed = engine::DateTime::ParseExact(text, "yyyy-MM-dd HH:mm:ss' GMT'", engine::DateTimeKind::Utc)) {
    s.installTime = *parsed;
  } else {
    engine::Log::Error("Profile.InstallTime parse Error : " + text);
    // Unreadable text is overwritten, so the error is not repeated in the next run, but the day
    // count starts again from now.
    SetInstallTime(engine::WallClock::UtcNow());
  }
  return *s.installTime;
}

void Profile::SetInstallTime(engine::DateTime utc) {
  EnsureSetUp();
  // Whole seconds: the stored text and the cached instant must name the same instant.
  utc = engine::DateTime(utc.Ticks() - utc.Ticks() % engine::TimeSpan::TicksPerSecond, engine::DateTimeKind::Utc);
  // The cache must be filled before InstallTimeStr is called below, since that reads back through
  // InstallTime. With an empty cache it would return the old stored time or, with nothing stored,
  // call this setter again without end.
  S().installTime = utc;
  Debugger::Log("Profile.InstallTime is set to " + utc.ToString(kInstallForm));
  PlayerPrefs::SetString("InstallTime", InstallTimeStr());
  PlayerPrefs::Save();
}

std::string Profile::InstallTimeStr() {
  return EscapeInstallTime(InstallTime().ToString(kInstallForm) + " GMT");
}

int16_t Profile::DaysAfterInstall() {
  // Counting from midnight UTC of the install day makes an install at 23:00 one day old an hour
  // later.
  engine::DateTime start = InstallTime().Date();
  return static_cast<int16_t>((engine::WallClock::UtcNow() - start).Days());
}

bool Profile::IsServerReportDate() {
  EnsureSetUp();
  if (!PlayerPrefs::HasKey("UserStaticsReportTime")) return true;
  std::string text = PlayerPrefs::GetString("UserStaticsReportTime");
  auto parsed = engine::DateTime::TryParse(text, engine::DateTimeKind::Local);
  if (!parsed) {
    Debugger::LogError("Profile.IsServerReportDate DateTime Parse error" + text +
                       ", error message : the text is not a recognised date and time");
    return true;
  }
  // Both sides are local times, and the comparison is strict: at the very instant stored the
  // report is not yet due. Nothing is written here, so the answer stays true until the stored time
  // is moved on.
  return engine::WallClock::Now() > *parsed;
}

std::string Profile::LastStageName() {
  EnsureSetUp();
  return PlayerPrefs::GetString("Vantlog.LastStage", "initial");
}

void Profile::SetLastStageName(const std::string& stage) {
  EnsureSetUp();
  PlayerPrefs::SetString("Vantlog.LastStage", stage);
  PlayerPrefs::Save();
}

float Profile::ElapseTime() { return VantlogHelper::ElapseTime(); }

float Profile::DailySessionTime() {
  EnsureSetUp();
  float elapse = ElapseTime();
  std::string today = TodayUtc();
  float total = elapse;
  // Only a total stored under today's date is carried on; otherwise the total restarts from this
  // session's time and the date is replaced.
  if (PlayerPrefs::HasKey("DailySessionDate") && PlayerPrefs::GetString("DailySessionDate") == today) {
    if (PlayerPrefs::HasKey("DailySessionTime")) total = PlayerPrefs::GetFloat("DailySessionTime") + elapse;
  } else {
    PlayerPrefs::SetString("DailySessionDate", today);
  }
  PlayerPrefs::SetFloat("DailySessionTime", total);
  PlayerPrefs::Save();
  return total;
}

int Profile::DailySessionCount() {
  EnsureSetUp();
  std::string today = TodayUtc();
  if (PlayerPrefs::HasKey("DailySessionCountDate") && PlayerPrefs::GetString("DailySessionCountDate") == today)
    return PlayerPrefs::GetInt("DailySessionCount", 0);
  // The date and the zero are written together, so later reads on the same day take the early
  // return.
  PlayerPrefs::SetString("DailySessionCountDate", today);
  PlayerPrefs::SetInt("DailySessionCount", 0);
  PlayerPrefs::Save();
  return 0;
}

// The date entry is left as it is, so DailySessionCount should be read first on a new day;
// otherwise the next read finds the old date and zeroes the count just set.
void Profile::SetDailySessionCount(int count) {
  EnsureSetUp();
  PlayerPrefs::SetInt("DailySessionCount", count);
  PlayerPrefs::Save();
}

float Profile::AccumSessionTime() {
  EnsureSetUp();
  // The sum is not written back, so unlike the daily time, repeated reads do not add the session
  // again.
  return PlayerPrefs::GetFloat("AccumSessionTime", 0) + ElapseTime();
}

void Profile::SetAccumSessionTime(float seconds) {
  EnsureSetUp();
  PlayerPrefs::SetFloat("AccumSessionTime", seconds);
  PlayerPrefs::Save();
}

int Profile::AccumSessionCount() {
  EnsureSetUp();
  return PlayerPrefs::GetInt("AccumSessionCount", 0);
}

void Profile::SetAccumSessionCount(int count) {
  EnsureSetUp();
  PlayerPrefs::SetInt("AccumSessionCount", count);
  PlayerPrefs::Save();
}

int Profile::UsedMemory() { return NativeInterface::GetUsedMemoryByMegabytes(); }

float Profile::FPS() {
  EnsureSetUp();
  const auto& h = S().fpsHistory;
  if (h.empty()) return std::numeric_limits<float>::quiet_NaN();
  double sum = 0;
  for (float f : h) sum += f;
  return static_cast<float>(sum / static_cast<double>(h.size()));
}

void Profile::UpdateFPSHistory(float sample) {
  EnsureSetUp();
  auto& h = S().fpsHistory;
  h.push_back(sample);
  // Dropping the oldest sample after each push keeps the history at 120 at most.
  if (h.size() > static_cast<size_t>(kFpsSamples)) h.pop_front();
}

// Plus and percent signs in the input are not escaped, so a text containing them may not survive
// the round trip; the install-time form has neither.
std::string Profile::EscapeInstallTime(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == ' ')
      out += '+';
    else if (c == ':')
      out += "%3a";
    else
      out += c;
  }
  return out;
}

std::string Profile::UnescapeInstallTime(std::string_view text) {
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
      // For "%3a" this is 3 * 16 + 10 = 58, the colon. A percent sign without two hex digits after
      // it is copied unchanged.
      out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

void Profile::ResetForTests() {
  S() = State{};
  setUp = kNotSet;
}

}  // namespace Hollyfen
