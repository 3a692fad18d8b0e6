/*
 * Tests the profile against a temporary store and a fixed clock, both prepared by the fixture.
 * Values are planted in the store before the profile call that reads them, and the results are
 * checked through the return value, the stored entries and the captured log. A simulated next run
 * or an engine reset drops what the profile holds in memory, which shows what really came from the
 * store.
 */
#include "platform/profile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "engine/log.h"
#include "engine/player_prefs.h"
#include "platform/android_ext.h"
#include "platform/debugger.h"
#include "platform/native_interface.h"
#include "platform/platform_test_fixture.h"
#include "platform/vantlog_helper.h"

namespace Hollyfen {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::LogCapture;
using engine::LogType;
using engine::PlayerPrefs;
using engine::WallClock;

class ProfileTest : public testing::PlatformTest {};

// The default 1024 sets only a bit of the ad frequency field, which is why the flags are off and
// yet the frequency is 1.
TEST_F(ProfileTest, AFreshInstallationHasTheDefaultLevelWithEveryFlagOff) {
  Profile::Init();
  EXPECT_EQ(PlayerPrefs::GetInt("Profile.userLv"), 1024);
  EXPECT_FALSE(Debugger::EnableLocalLog());
  EXPECT_EQ(Profile::AdFrequency(), 1.0f);
  EXPECT_EQ(Profile::ToString(), "SU(False) LL(False) LR(False) EC(False) AT(False) DA(False) EI(False) FQ(1)");
}

TEST_F(ProfileTest, TheStoredLevelSwitchesTheFlagsAndLocalLogging) {
  struct Row {
    int stored;
    // Zero means that the stored level is expected to stay as it is.
    int level;
    const char* summary;
    std::vector<std::string> lines;  // information lines and errors written by the set-up
  };
  // 536871936 is 2^29 + 1024, the local logging bit plus the default frequency. Only that row
  // expects the information line; the two rejected levels log their error, and the default that
  // replaces them leaves local logging off. The last row sets the frequency field to 1, which
  // reads as 0.25.
  const Row rows[] = {
      {536871936, 536871936, "SU(False) LL(True) LR(False) EC(False) AT(False) DA(False) EI(False) FQ(1)",
       {"Profile.SetUserLv: 536871936  SU(False) LL(True) LR(False) EC(False) AT(False) DA(False) EI(False) FQ(1)"}},
      {-5, 1024, "SU(False) LL(False) LR(False) EC(False) AT(False) DA(False) EI(False) FQ(1)",
       {"Profile.SetUserLv out of range set to default : -5"}},
      {0, 1024, "SU(False) LL(False) LR(False) EC(False) AT(False) DA(False) EI(False) FQ(1)",
       {"Profile.SetUserLv out of range set to default : 0"}},
      {(1 << 30) | (1 << 28) | (1 << 26) | (1 << 24) | (1 << 23) | (12 << 8), 0,
       "SU(True) LL(False) LR(True) EC(False) AT(True) DA(True) EI(True) FQ(3)", {}},
      {1 << 8, 1 << 8, "SU(False) LL(False) LR(False) EC(False) AT(False) DA(False) EI(False) FQ(0.25)", {}},
  };
  for (const Row& r : rows) {
    // The reset hook makes the profile forget the previous row, so that Init reads the level
    // planted next.
    engine::Engine::Reset();
    PlayerPrefs::SetInt("Profile.userLv", r.stored);
    LogCapture logs;
    Profile::Init();
    std::vector<std::string> lines;
    for (const auto& e : logs.Entries()) lines.push_back(e.message);
    EXPECT_EQ(lines, r.lines) << r.stored;
    EXPECT_EQ(Profile::ToString(), r.summary) << r.stored;
    EXPECT_EQ(PlayerPrefs::GetInt("Profile.userLv"), r.level ? r.level : r.stored);
    EXPECT_EQ(Debugger::EnableLocalLog(), Profile::IsLogLocal());
  }
}

TEST_F(ProfileTest, TheInstallationIdIsMadeOnceAndKeptAcrossRuns) {
  std::string id = Profile::UUID();
  EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}_GUID"))) << id;
  EXPECT_EQ(Profile::UUID(), id);
  // Nothing is left unsaved after the id is made, and this is what lets it survive the killed run
  // below.
  EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
  NextRun(false);  // even a killed run keeps it
  EXPECT_EQ(Profile::UUID(), id);
}

TEST_F(ProfileTest, WithoutAnAdvertiserIdTheInstallationIdStandsIn) {
  NativeInterface::SetImplementation(std::make_unique<AndroidExt>());
  LogCapture logs;
  EXPECT_EQ(Profile::ADID(), Profile::UUID());
  EXPECT_EQ(Profile::ADID(), Profile::UUID());
  // Two ADID calls give one warning, because the second is answered from the cache.
  EXPECT_EQ(logs.Messages(LogType::Warning), std::vector<std::string>{"Profile.ADID not found using UUID"});
}

TEST_F(ProfileTest, TheFrameRateIsTheMeanOfTheLast120Samples) {
  EXPECT_TRUE(std::isnan(Profile::FPS()));
  Profile::UpdateFPSHistory(1000);
  // These 120 samples push the 1000 out. Sixty at 59 and sixty at 61 average exactly 60, while
  // keeping the first sample would give about 67.8.
  for (int i = 0; i < 120; ++i) Profile::UpdateFPSHistory(i % 2 ? 61 : 59);
  EXPECT_EQ(Profile::FPS(), 60.0f);
}

TEST_F(ProfileTest, TheInstallTimeTextIsExactAndTheSameInLaterRuns) {
  // The 456 milliseconds are there to be dropped: the text has whole seconds, and the time read
  // back in the next run must equal the one first cached.
  WallClock::SetUtcNow(DateTime(2024, 3, 5, 9, 7, 3, 456, DateTimeKind::Utc));
  EXPECT_EQ(Profile::InstallTimeStr(), "2024-03-05+09%3a07%3a03+GMT");
  EXPECT_EQ(PlayerPrefs::GetString("InstallTime"), "2024-03-05+09%3a07%3a03+GMT");
  // This leads to 9 March 01:07:03. That is four days after midnight of 5 March, though only three
  // full days after the install itself.
  WallClock::Advance(engine::TimeSpan(3, 16, 0, 0));
  EXPECT_EQ(Profile::DaysAfterInstall(), 4);  // whole days from the start of the install day
  NextRun(false);
  EXPECT_EQ(Profile::InstallTimeStr(), "2024-03-05+09%3a07%3a03+GMT");
  EXPECT_EQ(Profile::InstallTime(), DateTime(2024, 3, 5, 9, 7, 3, 0, DateTimeKind::Utc));
}

TEST_F(ProfileTest, AnUnreadableInstallTimeIsReportedAndReset) {
  // The escapes are undone before parsing, so the logged message shows "yesterday: noon". The
  // replacement is the fixture's fixed time.
  PlayerPrefs::SetString("InstallTime", "yesterday%3a+noon");
  LogCapture logs;
  EXPECT_EQ(Profile::InstallTime(), DateTime(2024, 3, 5, 10, 20, 30, 0, DateTimeKind::Utc));
  EXPECT_EQ(logs.Messages(LogType::Error), std::vector<std::string>{"Profile.InstallTime parse Error : yesterday: noon"});
  EXPECT_EQ(PlayerPrefs::GetString("InstallTime"), "2024-03-05+10%3a20%3a30+GMT");
}

TEST_F(ProfileTest, SessionCountersStartAgainOnANewUtcDay) {
  PlayerPrefs::SetString("DailySessionCountDate", "2024-03-05");
  PlayerPrefs::SetInt("DailySessionCount", 4);
  EXPECT_EQ(Profile::DailySessionCount(), 4);
  WallClock::SetUtcNow(DateTime(2024, 3, 5, 23, 59, 59, 0, DateTimeKind::Utc));
  EXPECT_EQ(Profile::DailySessionCount(), 4);
  // One second past 23:59:59 is midnight UTC, the smallest step that changes the date text and so
  // resets the count.
  WallClock::Advance(engine::TimeSpan(0, 0, 1));
  EXPECT_EQ(Profile::DailySessionCount(), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("DailySessionCount"), 0);
  EXPECT_EQ(PlayerPrefs::GetString("DailySessionCountDate"), "2024-03-06");
  EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
}

// The analytics logger times the session from when it starts, in the first frame; two seconds of game
// time pass after that.
TEST_F(ProfileTest, TheDailyTimeAddsTheSessionOnEveryReadUntilTheDayChanges) {
  PlayerPrefs::SetString("DailySessionDate", "2024-03-05");
  PlayerPrefs::SetFloat("DailySessionTime", 100);
  engine::GameObject::Create("Analytics")->AddComponent<VantlogHelper>();
  // The first of the nine frames starts the timer, and the other eight add 8 * 0.25 = 2 seconds.
  Step(9, 0.25f);
  ASSERT_EQ(Profile::ElapseTime(), 2.0f);
  EXPECT_EQ(Profile::DailySessionTime(), 102.0f);
  EXPECT_EQ(Profile::DailySessionTime(), 104.0f);  // the same session once more
  EXPECT_EQ(PlayerPrefs::GetFloat("DailySessionTime"), 104.0f);
  // Only the wall clock moves, so the session still counts 2 seconds while the stored 104 belongs
  // to yesterday and is discarded.
  WallClock::Advance(engine::TimeSpan::FromDays(1));
  EXPECT_EQ(Profile::DailySessionTime(), 2.0f);  // a new day starts from this session alone
  EXPECT_EQ(PlayerPrefs::GetString("DailySessionDate"), "2024-03-06");
  PlayerPrefs::SetFloat("AccumSessionTime", 12.5f);
  // The stored 12.5 plus the 2 seconds of this session.
  EXPECT_EQ(Profile::AccumSessionTime(), 14.5f);
  EXPECT_EQ(Profile::LastStageName(), "initial");
}

TEST_F(ProfileTest, TheServerReportDateIsDueWhenMissingPastOrUnreadable) {
  struct Row {
    const char* stored;  // nullptr: missing
    bool due;
    int errors;
  };
  // The fixture's clock stands at 10:20:30 with a zero UTC offset, so the stored local times lie
  // one second before and one second after now. Unreadable text counts as due but also logs an
  // error; a missing entry is due silently.
  const Row rows[] = {{nullptr, true, 0},
                      {"2024/03/05 10:20:29", true, 0},
                      {"2024/03/05 10:20:31", false, 0},
                      {"not a date", true, 1}};
  for (const Row& r : rows) {
    if (r.stored)
      PlayerPrefs::SetString("UserStaticsReportTime", r.stored);
    else
      PlayerPrefs::DeleteKey("UserStaticsReportTime");
    LogCapture logs;
    EXPECT_EQ(Profile::IsServerReportDate(), r.due) << (r.stored ? r.stored : "missing");
    EXPECT_EQ(logs.Count(LogType::Error), r.errors);
  }
}

}  // namespace
}  // namespace Hollyfen
