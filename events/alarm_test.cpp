// The keyed scheduler: indices and their reuse, re-registering, past times, clearing everything, the
// stored entries, cancelling across a restart, and the logging backend.
#include "events/alarm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/player_prefs.h"
#include "events/alarm_android.h"
#include "events/alarm_dummy.h"
#include "platform/debugger.h"
#include "platform/platform_test_fixture.h"
#include "sdk/local_notifications.h"

namespace Hollyfen {
namespace {

using engine::DateTime;
using engine::PlayerPrefs;
using engine::TimeSpan;
using engine::WallClock;
using sdk::LocalNotifications;

// Fixture for the scheduler tests, with helpers that turn the device's notifications and the
// stored entries into plain values to compare.
class AlarmTest : public testing::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    // The logging-backend test reads lines written through Debugger::Log, so local logging is
    // switched on before each test.
    Debugger::SetEnableLocalLog(true);
  }
  // Times fall on the day of the fixture's clock, which stands at 10:20:30, so At(12) and later
  // lie in the future.
  static DateTime At(int hour, int minute = 0) { return DateTime(2024, 3, 5, hour, minute, 0); }
  // What the device holds: "id title|text@time" by id.
  static std::vector<std::string> Device() {
    std::vector<std::string> out;
    for (const auto& n : LocalNotifications::Scheduled())
      out.push_back(std::to_string(n.id) + " " + n.title + "|" + n.text + "@" + n.fireTime.ToString());
    return out;
  }
  static std::vector<int> Indices() {
    std::vector<int> out;
    for (const Alarm::Entry& e : Alarm::entrys()) out.push_back(e.index);
    return out;
  }
  // The text carries the key, so an expected device line shows which key holds which identifier.
  static void Put(const std::string& key, DateTime at) { Alarm::Register(key, "T", "text " + key, at, false); }
};

TEST_F(AlarmTest, KeysTakeTheSmallestFreeIndexAndAFreedIndexIsReused) {
  Put("A", At(12));
  Put("B", At(13));
  Put("C", At(14));
  // The default of -1 tells a missing key from index 0, which is a valid index.
  EXPECT_EQ(PlayerPrefs::GetInt("HFS_ALARM_A", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("HFS_ALARM_B", -1), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("HFS_ALARM_C", -1), 2);
  Alarm::Unregister("B");
  EXPECT_FALSE(PlayerPrefs::HasKey("HFS_ALARM_B"));
  // Indices 0 and 2 are still taken after B has gone, so D must fill the gap at 1 and not go on to
  // 3.
  Put("D", At(15));
  EXPECT_EQ(PlayerPrefs::GetInt("HFS_ALARM_D", -1), 1);
  EXPECT_EQ(Device(), (std::vector<std::string>{"0 T|text A@2024/03/05 12:00:00", "1 T|text D@2024/03/05 15:00:00",
                                                "2 T|text C@2024/03/05 14:00:00"}));
  EXPECT_EQ(Alarm::AlarmCount(), 3);
}

TEST_F(AlarmTest, RegisteringAKeyAgainReplacesItsNotification) {
  Put("A", At(12));
  // The second call keeps index 0 and replaces text and time, so the count stays at 1.
  Alarm::Register("A", "T", "again", At(18), false);
  EXPECT_EQ(Device(), (std::vector<std::string>{"0 T|again@2024/03/05 18:00:00"}));
  EXPECT_EQ(Alarm::AlarmCount(), 1);
}

TEST_F(AlarmTest, ATimeNotInTheFutureChangesNothing) {
  Put("A", At(12));
  // A copy of the stored text, taken before the refused calls, shows that they write nothing.
  const std::string stored = PlayerPrefs::GetString("Alarm");
  const DateTime now = WallClock::Now();
  // One second ago and exactly now are both refused, so a time must be strictly later than now. A
  // also keeps its 12:00 notification, which means a refused call must not drop the old one first.
  Put("A", now - TimeSpan(0, 0, 1));
  Put("B", now);
  EXPECT_EQ(Device(), (std::vector<std::string>{"0 T|text A@2024/03/05 12:00:00"}));
  EXPECT_EQ(PlayerPrefs::GetString("Alarm"), stored);
  EXPECT_FALSE(PlayerPrefs::HasKey("HFS_ALARM_B"));
}

TEST_F(AlarmTest, HoursFromNowFireThatLongAfterNow) {
  // 1.5 hours are 1:30:00, and 10:20:30 plus that gives 11:50:30.
  Alarm::Register("A", "T", "m", 1.5, false);
  EXPECT_EQ(Device(), (std::vector<std::string>{"0 T|m@2024/03/05 11:50:30"}));
}

TEST_F(AlarmTest, TheEntriesAreStoredAsAJsonArrayWithUtcTimes) {
  WallClock::SetFixedUtcOffset(TimeSpan(9, 0, 0));
  Alarm::Register("A", "Gleamwhirl", "⭐ \"quoted\" ⭐", DateTime(2024, 3, 6, 13, 0, 0), false);
  EXPECT_EQ(PlayerPrefs::GetString("Alarm"),
            R"([{"index":0,"title":"Gleamwhirl","msg":"\u2B50 \"quoted\" \u2B50","date":"2024-03-06T04:00:00Z"}])");
  // And back, in local time.
  Alarm::ResetForTests();
  // Init has to rebuild the entries from the stored text, adding the nine hours back to reach
  // 13:00.
  Alarm::Init();
  EXPECT_EQ(Alarm::entrys(),
            (std::vector<Alarm::Entry>{{0, "Gleamwhirl", "⭐ \"quoted\" ⭐", DateTime(2024, 3, 6, 13, 0, 0)}}));
}

TEST_F(AlarmTest, ClearingEverythingLeavesAnEmptyArrayAndStartsAtIndexZeroAgain) {
  Put("A", At(12));
  Put("B", At(13));
  Alarm::AllUnregister();
  // Clearing leaves an empty array under the key and does not remove the key.
  EXPECT_EQ(PlayerPrefs::GetString("Alarm"), "[]");
  EXPECT_TRUE(Device().empty());
  EXPECT_EQ(Alarm::AlarmCount(), 0);
  Put("C", At(14));
  EXPECT_EQ(Indices(), std::vector<int>{0});
}

TEST_F(AlarmTest, ALaterRunCancelsWhatAnEarlierRunScheduled) {
  // The device's schedule is kept in a folder of its own, named again after each NextRun so that
  // the next run finds what the last one left.
  const std::string folder = StorePath() + ".device";
  std::filesystem::create_directories(folder);
  LocalNotifications::SetDirectory(folder);
  Put("A", At(12));
  Put("B", At(13));

  NextRun(true);
  LocalNotifications::SetDirectory(folder);
  // Both notifications are there before Alarm::Init has run, so they come from the folder and not
  // from the scheduler.
  EXPECT_EQ(Device().size(), 2u);
  Alarm::Init();  // as the director does at the start
  EXPECT_EQ(Indices(), (std::vector<int>{0, 1}));
  // The new run cancels by key, which works only if the index of A outlived the restart. B keeps
  // index 1 and is not moved down.
  Alarm::Unregister("A");
  EXPECT_EQ(Device(), (std::vector<std::string>{"1 T|text B@2024/03/05 13:00:00"}));

  // A third run shows that the cancelling itself was kept, both at the device and in the stored
  // entries.
  NextRun(true);
  LocalNotifications::SetDirectory(folder);
  EXPECT_EQ(Device(), (std::vector<std::string>{"1 T|text B@2024/03/05 13:00:00"}));
  EXPECT_EQ(PlayerPrefs::GetString("Alarm"), R"([{"index":1,"title":"T","msg":"text B","date":"2024-03-05T13:00:00Z"}])");
}

TEST_F(AlarmTest, TheStartPreparesTheDeviceAndUnreadableEntriesAreReportedAndNotTaken) {
  // An array cut off in the middle of its first object, which cannot be parsed.
  PlayerPrefs::SetString("Alarm", "[{\"index\":0,");
  engine::LogCapture log;
  // The bad text costs one error naming Alarm.Init and leaves no entries, while the channel and
  // the permission request are still made.
  Alarm::Init();
  EXPECT_EQ(LocalNotifications::PermissionRequests(), 1);
  EXPECT_EQ(LocalNotifications::Channels(),
            (std::vector<LocalNotifications::Channel>{
                {"channel_gleamwhirl_id", "Default Channel", "Generic notifications", 3}}));
  EXPECT_EQ(Alarm::AlarmCount(), 0);
  ASSERT_EQ(log.Count(engine::LogType::Error), 1);
  EXPECT_NE(log.Messages(engine::LogType::Error)[0].find("Alarm.Init"), std::string::npos);

  // Asked once: a granted permission is not asked again.
  Alarm::Init();
  EXPECT_EQ(LocalNotifications::PermissionRequests(), 1);
}

TEST_F(AlarmTest, ARefusedPermissionIsSaidAndNothingReachesTheDevice) {
  // The answer has to be set before the registration that depends on it.
  LocalNotifications::SetPlayerAnswer(false);
  engine::LogCapture log;
  Put("A", At(12));
  EXPECT_TRUE(Device().empty());
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
}

TEST_F(AlarmTest, AnEmptyTextIsAssertedAndRegisteredAllTheSame) {
  engine::LogCapture log;
  // The failed assertion shows up as one log entry of type Exception and does not stop the
  // registration.
  Alarm::Register("A", "T", "", At(12), false);
  EXPECT_EQ(Alarm::AlarmCount(), 1);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 1);
}

TEST_F(AlarmTest, TheLoggingBackendOnlyLogs) {
  Alarm::SetBackend(std::make_unique<AlarmDummy>());
  engine::LogCapture log;
  Put("A", At(12));
  Alarm::Unregister("A");
  Alarm::AllUnregister();
  EXPECT_TRUE(Device().empty());
  // The whole list is compared, so registering a new key must not send an Unregister to the
  // backend first.
  EXPECT_EQ(log.Messages(engine::LogType::Log),
            (std::vector<std::string>{"Hollyfen.Alarm - Register", "Hollyfen.Alarm - Unregister",
                                      "Hollyfen.Alarm - AllUnregister"}));
}

}  // namespace
}  // namespace Hollyfen
