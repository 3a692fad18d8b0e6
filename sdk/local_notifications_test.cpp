// The notification stand-in: what it refuses, replacing by id, the schedule file surviving a restart,
// and failures reported as failures.
#include "sdk/local_notifications.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"

namespace sdk {
namespace {

namespace fs = std::filesystem;
using engine::DateTime;
using N = LocalNotifications::Notification;
using Outcome = LocalNotifications::Outcome;

// Gives each test an engine that was just reset, a fixed clock offset and an empty folder of its
// own. No test has a schedule folder until it calls SetDirectory itself.
class LocalNotificationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    // Two hours ahead of UTC, so the times expected in the file do not depend on the machine's
    // zone.
    engine::WallClock::SetFixedUtcOffset(engine::TimeSpan(2, 0, 0));
    // Process id and test name keep runs at the same time out of each other's folder.
    dir_ = fs::temp_directory_path() /
           ("gw-notifications-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    engine::Engine::Reset();
    // The offset is shared by the process, so it must not carry over into other tests.
    engine::WallClock::SetFixedUtcOffset(std::nullopt);
    fs::remove_all(dir_);
  }
  // Permission asked and the game's channel there, as the scheduler's start-up leaves it.
  static void Ready() {
    // Both are needed, as Schedule refuses without permission and without a known channel.
    LocalNotifications::RequestPermission();
    LocalNotifications::RegisterChannel({"game", "Default Channel", "Generic notifications", 3});
  }
  std::string FileText() const {
    std::ifstream in(dir_ / LocalNotifications::kFileName);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir_;
};

// The clock signs are more than one byte each, which checks that such text passes through
// unchanged.
const N kA{0, "game", "Gleamwhirl", "⏰ Let's have a BUBBLE TIME! ⏰", DateTime(2024, 3, 5, 19, 0, 0)};
// Holds a tab, a line break and a backslash, the characters that would damage a line if written
// raw.
const N kB{1, "game", "Gleamwhirl", "Tab\there\nand a line, back\\slash", DateTime(2024, 3, 6, 13, 0, 0)};

TEST_F(LocalNotificationsTest, NothingIsScheduledWithoutPermissionOrOnAnUnknownChannel) {
  EXPECT_FALSE(LocalNotifications::HasPermission());
  LocalNotifications::RegisterChannel({"game", "Default Channel", "Generic notifications", 3});
  // The channel is known here, so the missing permission alone causes the refusal.
  EXPECT_EQ(LocalNotifications::Schedule(kA), Outcome::NotPermitted);

  LocalNotifications::SetPlayerAnswer(false);
  LocalNotifications::RequestPermission();
  EXPECT_FALSE(LocalNotifications::HasPermission());
  EXPECT_EQ(LocalNotifications::Schedule(kA), Outcome::NotPermitted);

  LocalNotifications::SetPlayerAnswer(true);
  LocalNotifications::RequestPermission();
  // The refused request counts as well; setting the answer does not.
  EXPECT_EQ(LocalNotifications::PermissionRequests(), 2);
  N elsewhere = kA;
  elsewhere.channelId = "other";
  EXPECT_EQ(LocalNotifications::Schedule(elsewhere), Outcome::UnknownChannel);
  EXPECT_TRUE(LocalNotifications::Scheduled().empty());
}

TEST_F(LocalNotificationsTest, AnIdHoldsOneNotificationAndCancellingWhatIsNotThereIsNoFailure) {
  Ready();
  // The content of kB under the id of kA, so the second Schedule must replace the first and not
  // add to it.
  N replaced = kB;
  replaced.id = 0;
  EXPECT_EQ(LocalNotifications::Schedule(kA), Outcome::Done);
  EXPECT_EQ(LocalNotifications::Schedule(replaced), Outcome::Done);
  EXPECT_EQ(LocalNotifications::Schedule(kB), Outcome::Done);
  // Ordered by id: 0 holds the replacement, 1 holds kB.
  EXPECT_EQ(LocalNotifications::Scheduled(), (std::vector<N>{replaced, kB}));
  EXPECT_EQ(LocalNotifications::Cancel(0), Outcome::Done);
  // Id 7 was never scheduled.
  EXPECT_EQ(LocalNotifications::Cancel(7), Outcome::Done);
  EXPECT_EQ(LocalNotifications::Scheduled(), (std::vector<N>{kB}));
  EXPECT_EQ(LocalNotifications::CancelAll(), Outcome::Done);
  EXPECT_TRUE(LocalNotifications::Scheduled().empty());
}

TEST_F(LocalNotificationsTest, TheScheduleFileOutlivesTheRunAndHoldsEveryTextAsItWas) {
  LocalNotifications::SetDirectory(dir_.string());
  Ready();
  ASSERT_EQ(LocalNotifications::Schedule(kA), Outcome::Done);
  ASSERT_EQ(LocalNotifications::Schedule(kB), Outcome::Done);
  // The local time 19:00 appears as 17:00 because of the offset set in SetUp.
  EXPECT_NE(FileText().find("0\t2024-03-05T17:00:00.000Z\tgame\tGleamwhirl\t⏰ Let's have a BUBBLE TIME! ⏰\n"),
            std::string::npos)
      << FileText();
  // The escapes are doubled for the compiler; the file holds a single backslash before t and n,
  // and two before "slash".
  EXPECT_NE(FileText().find("\tTab\\there\\nand a line, back\\\\slash\n"), std::string::npos) << FileText();

  // The next run: the schedule comes back from the file, and a cancel there reaches the file.
  LocalNotifications::Reset();
  // Reset forgot the folder but left the file, so this call plays the part of a restart.
  LocalNotifications::SetDirectory(dir_.string());
  EXPECT_EQ(LocalNotifications::Scheduled(), (std::vector<N>{kA, kB}));
  // Permission and channels are not in the file, so a new run sets them up again.
  Ready();
  EXPECT_EQ(LocalNotifications::Cancel(0), Outcome::Done);
  LocalNotifications::Reset();
  LocalNotifications::SetDirectory(dir_.string());
  EXPECT_EQ(LocalNotifications::Scheduled(), (std::vector<N>{kB}));
}

TEST_F(LocalNotificationsTest, LinesThatAreNoNotificationAreLeftOutAndSaid) {
  {
    // Written by hand before the folder is set, since SetDirectory is what reads the file.
    std::ofstream out(dir_ / LocalNotifications::kFileName);
    out << "# comment\n"
        << LocalNotifications::ToLine(kA) << "\n"
        << "x\t2024-03-05T17:00:00.000Z\tgame\tt\tm\n"            // no id
        << "2\t2024-02-30T17:00:00.000Z\tgame\tt\tm\n"            // no such day
        << "3\t2024-03-05T17:00:00.000Z\tgame\tt\n"               // a field short
        << "4\t2024-03-05T17:00:00.000Z\tgame\tt\tbad \\q escape\n";
  }
  // Must exist before SetDirectory, which logs the warnings while it loads.
  engine::LogCapture log;
  LocalNotifications::SetDirectory(dir_.string());
  EXPECT_EQ(LocalNotifications::Scheduled(), (std::vector<N>{kA}));
  // One each for the bad id, the impossible day, the short line and the unknown escape; the
  // comment line is skipped silently.
  EXPECT_EQ(log.Count(engine::LogType::Warning), 4);
}

TEST_F(LocalNotificationsTest, AScheduleThatCannotBeWrittenIsAFailureSaidOnceAndKeptInMemory) {
  // Never created at first, and opening the part file does not create folders, so each write
  // fails.
  const fs::path missing = dir_ / "missing";
  LocalNotifications::SetDirectory(missing.string());
  Ready();
  engine::LogCapture log;
  EXPECT_EQ(LocalNotifications::Schedule(kA), Outcome::WriteFailed);
  EXPECT_EQ(LocalNotifications::Schedule(kB), Outcome::WriteFailed);
  EXPECT_EQ(LocalNotifications::Scheduled(), (std::vector<N>{kA, kB}));
  // Two writes failed, but the second stays quiet because no write has succeeded in between.
  EXPECT_EQ(log.Count(engine::LogType::Error), 1);

  // Once the folder is there, the next change writes everything kept.
  fs::create_directories(missing);
  // Cancel has to remove something to cause a write; the file then holds kA, whose own write had
  // failed.
  EXPECT_EQ(LocalNotifications::Cancel(1), Outcome::Done);
  LocalNotifications::Reset();
  LocalNotifications::SetDirectory(missing.string());
  EXPECT_EQ(LocalNotifications::Scheduled(), (std::vector<N>{kA}));
}

}  // namespace
}  // namespace sdk
