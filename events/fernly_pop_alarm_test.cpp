// The notification schedule at fixed instants: the whole table on one day where every row applies, the
// rows' conditions one by one, notices off, the level gates, the texts from the string table, and two
// rebuilds at different times losing nothing.
#include "events/fernly_pop_alarm.h"
#include "events/live_events.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/data_builder.h"
#include "data/data_container.h"
#include "data/data_file.h"
#include "data/root.h"
#include "data/testing/sample_data.h"
#include "engine/game_object.h"
#include "engine/player_prefs.h"
#include "engine/test_support.h"
#include "events/alarm.h"
#include "platform/coinwarden_context.h"
#include "platform/wallet.h"
#include "platform/wallet_instance.h"
#include "scene/notification_hooks.h"
#include "sdk/device.h"
#include "sdk/local_notifications.h"
#include "sdk/system_language.h"

namespace {

using engine::DateTime;
using engine::PlayerPrefs;
using engine::TimeSpan;
using engine::WallClock;
using sdk::LocalNotifications;

// Days of March 2024: Saturday 2, Monday 4, Tuesday 5, Wednesday 6, Saturday 9, Sunday 10.
DateTime March(int day, int hour, int minute = 0) { return DateTime(2024, 3, day, hour, minute, 0); }

// Writes the "yyyy/MM/dd HH:mm:ss" form the schedule can read back; the cases for unreadable times
// bypass this helper on purpose.
std::string Stored(DateTime t) { return t.ToString("yyyy/MM/dd HH:mm:ss"); }
// The year and week of a live-event record whose anchor is that Saturday.
std::string Week(DateTime saturday, char separator) {
  // Whole-number division gives the week: Saturday 2 March 2024 is day 62, so week 8, and Saturday
  // 9 March is day 69, so week 9. With ',' the latter reads "2024,9".
  return std::to_string(saturday.Year()) + separator + std::to_string(saturday.DayOfYear() / 7);
}

// The store lives in memory: each registration flushes it, and a file would make the table slow.
class FernlyPopAlarmTest : public engine::testing::EngineTest {
 protected:
  // The fixed offset of zero keeps the expected times independent of the time zone of the machine
  // that runs the tests.
  void SetUp() override {
    EngineTest::SetUp();
    WallClock::SetFixedUtcOffset(TimeSpan(0));
    // The process id and the test's name keep test processes that run side by side from
    // overwriting or deleting each other's data file.
    dataFile_ = std::filesystem::temp_directory_path() /
                ("gw-schedule-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".data");
    std::string error;
    // A failed write ends SetUp here, before NewWorld would try to load the file.
    ASSERT_TRUE(Data::DataFile::WriteReplacing(
        dataFile_.string(), Data::DataBuilder::Encode(*Data::Testing::MakeSampleRoot(4, 20, 3)), error))
        << error;
    NewWorld();
  }
  // The clock and the offset are set through static calls and would outlive the fixture, so both
  // go back to the system's values for whichever test runs next.
  void TearDown() override {
    EngineTest::TearDown();
    WallClock::UseSystemClock();
    WallClock::SetFixedUtcOffset(std::nullopt);
    std::filesystem::remove(dataFile_);
  }
  // A fresh world and store with the game data loaded, in English.
  void NewWorld() {
    engine::Engine::Reset();
    sdk::Device::SetRegionCode(std::string());
    sdk::SystemLanguage::SetCode("en");
    // Each new world reads the same untouched file again, so unlocked levels and player flags
    // changed by one case do not reach the next. ASSERT_TRUE also needs the function to return
    // void.
    ASSERT_TRUE(Data::DataContainer<Data::Root>::LoadBinaryFromFile(dataFile_.string()));
    engine::GameObject* holder = engine::GameObject::Create("catalogue");
    holder->SetActive(false);
    auto wallet = std::make_unique<Hollyfen::WalletInstance>(*holder->AddComponent<Hollyfen::CoinwardenContext>());
    wallet->Load();
    // Wallet's static calls, such as the Gain in BuySpecialOffer, go through the current instance,
    // so the loaded one is put in place before a test body runs.
    Hollyfen::Wallet::SetCurrent(std::move(wallet));
    InstallLiveEvents();
  }

  // The data pointer is followed unchecked, so this is valid only after NewWorld has loaded the
  // file. It is looked up on each call, which lets a case's arrange step reach the root loaded for
  // that case.
  static Data::Root& Root() { return *Data::DataContainer<Data::Root>::Data(); }
  static Data::UserDataRecord& Player() { return Root().userdata->record(); }

  // Unlocks levels 1 to `number` (counted from 1 over all packages).
  static void ReachLevel(int number) {
    // levelNumber counts from 0, so ReachLevel(23) unlocks levelNumber 0 to 22, and a package
    // opens as soon as one of its levels does. Nothing is locked again: going back to a lower
    // level takes a NewWorld first.
    for (auto& package : Root().packages)
      for (auto& level : package->levels)
        if (level->levelNumber < number) {
          package->record().locked = false;
          level->record().locked = false;
        }
  }

  // The schedule as "key yyyy/MM/dd HH:mm" in table order: every key whose record names a notification
  // the device holds. Also checks that the device holds nothing else and that each key holds its own.
  static std::vector<std::string> Schedule(bool withDaily = false) {
    // Joins two sides: the device's notifications by id, and the ids that the key records name.
    // Walking AllKeys rather than the device gives the rows their table order.
    std::map<int, LocalNotifications::Notification> device;
    for (const auto& n : LocalNotifications::Scheduled()) device[n.id] = n;
    std::vector<std::string> rows;
    std::set<int> named;
    for (const std::string& key : FernlyPopAlarm::AllKeys()) {
      const std::string record = std::string(Hollyfen::Alarm::PREFIX) + key;
      // A key without a record was not registered, which is a normal outcome for a row whose
      // condition fails.
      if (!PlayerPrefs::HasKey(record)) continue;
      const int index = PlayerPrefs::GetInt(record);
      auto it = device.find(index);
      EXPECT_NE(it, device.end()) << key << " names " << index << ", which the device does not hold";
      // The expectation above records the failure but does not stop the function, so the loop must
      // skip on before the end iterator is read.
      if (it == device.end()) continue;
      // insert reports false when an earlier key already named this index, so two keys sharing one
      // notification fail here.
      EXPECT_TRUE(named.insert(index).second) << key << " shares " << index;
      EXPECT_EQ(it->second.title, "Gleamwhirl");
      EXPECT_TRUE(TextFits(key, it->second.text)) << key << ": " << it->second.text;
      // The daily rows are filtered out only after the checks above, so they are still verified
      // and counted in `named` when the caller does not ask for them.
      if (withDaily || !key.starts_with("DailyAlarm"))
        rows.push_back(key + " " + it->second.fireTime.ToString("yyyy/MM/dd HH:mm"));
    }
    // Every index in `named` was found on the device, so equal sizes mean that no notification is
    // left without a key.
    EXPECT_EQ(named.size(), device.size()) << "the device holds notifications no key names";
    return rows;
  }
  static int DailyCount() {
    int n = 0;
    // Adds 1 for each daily key that has a record. "DailyRewardAlarm" does not start with
    // "DailyAlarm", so the reward's reminder is not counted.
    for (const std::string& key : FernlyPopAlarm::AllKeys())
      n += key.starts_with("DailyAlarm") && PlayerPrefs::HasKey(std::string(Hollyfen::Alarm::PREFIX) + key);
    return n;
  }

  // Each key's text is one of its row's.
  static bool TextFits(const std::string& key, const std::string& text) {
    // Finds a key's row by its beginning, so one "QuestAlarm" entry serves QuestAlarm0, 1, 7 and
    // 8, while the offer and holiday keys need their number because their texts differ.
    static const std::vector<std::pair<std::string, std::vector<std::string>>> rows = {
        {"DailyAlarm",
         {"⭐ Gleamwhirl! is the best way to pass time.⭐", "⏰ Let's have a BUBBLE TIME! ⏰",
          "⏰ It's time to play Orbfall! ⏰", "⏰ It's time to train your brain with us! ⏰",
          "⭐ Come back and pop more bubbles! ⭐"}},
        {"DailyRewardAlarm", {"✨ Claim your daily reward and pop more bubbles! ✨"}},
        {"SpinAlarm", {"⚡Spin to Win⚡ Your 'Lucky Spin' is ready!"}},
        {"SpecialOfferAlarm1", {"⭐Only 1 Day Left⭐Last chance to buy a special offer!"}},
        {"SpecialOfferAlarm2", {"⭐Only 1 Hour left!⭐Last chance to buy a special offer!"}},
        {"HolidayPackAlarm1", {"⭐Holiday Pack⭐ 1 Day Left. on't Miss It!"}},
        {"HolidayPackAlarm3", {"⭐Holiday Pack⭐ 1 Day Left. on't Miss It!"}},
        {"HolidayPackAlarm2", {"⭐Holiday Pack⭐  1 Hour Left. Don't Miss It!"}},
        {"HolidayPackAlarm4", {"⭐Holiday Pack⭐  1 Hour Left. Don't Miss It!"}},
        {"QuestAlarm",
         {"Here comes the Quest! Pop bubbles & get reward!", "New Quest available! Tap here to start playing!",
          "Have you completed the Quest? Just pop it!"}},
        {"ChallengeAlarm",
         {"Can you clear this Challenge? Let’s be a champ!", "New Challenge available! Tap to start playing!",
          "Who is going to be a champion? come and play!"}},
    };
    // The first stem that matches decides, so a stem that is the beginning of another would have
    // to stand after it.
    for (const auto& [stem, texts] : rows)
      if (key.starts_with(stem)) return std::find(texts.begin(), texts.end(), text) != texts.end();
    // A key with no row here counts as a mismatch, so a new kind of reminder fails in Schedule
    // until its texts are added above.
    return false;
  }

  // The clock must be set first because RegisterAlarm reads it to place the reminders and drop
  // past ones. It stays at that instant for later calls in the test.
  static void Rebuild(DateTime localNow) {
    WallClock::SetLocalNow(localNow);
    FernlyPopAlarm::RegisterAlarm();
  }

  // The special offer is bought: the wallet holds it.
  static void BuySpecialOffer() { Hollyfen::Wallet::Gain("specialoffer1", 1); }

  // Written once in SetUp, read by each NewWorld and removed in TearDown.
  std::filesystem::path dataFile_;
};

// Saturday 30 November, 08:00: Christmas runs, the quest window is open, the challenge comes on Tuesday.
TEST_F(FernlyPopAlarmTest, OnADayWhereEveryRowAppliesTheWholeTableIsScheduled) {
  // Level 61 passes both gates. The other times are chosen relative to `now`, so that each
  // reminder lies ahead of it.
  const DateTime now(2024, 11, 30, 8, 0, 0);
  ReachLevel(61);
  // Claimed at 07:00 today, so the reminder is due 24 hours later, on 1 December at 07:00. The
  // spin's reminder fires at the stored time itself, 12:00.
  PlayerPrefs::SetString("REWARD_TIME", Stored(now - TimeSpan(1, 0, 0)));
  PlayerPrefs::SetString("SPIN_REWARD_TIME", Stored(now + TimeSpan(4, 0, 0)));
  Player().isOpendSpecialOffer = true;
  // The offer ends 2 days and 3 hours from now, on 2 December at 11:00; its reminders come one day
  // and one hour before that, on 1 December at 11:00 and 2 December at 10:00.
  Player().specialOfferImpressionTime = Stored(now + TimeSpan(2, 3, 0, 0));
  Player().isOpendHolidayPack = true;
  Rebuild(now);

  std::vector<std::string> expected;
  // At 08:00 today's 19:00 is still ahead, so the days run from 30 November (d = 0) to 30 December
  // (d = 30).
  for (int d = 0; d < 31; ++d)
    expected.push_back("DailyAlarm" + std::to_string(d) + " " +
                       DateTime(2024, 11, 30, 19, 0, 0).AddDays(d).ToString("yyyy/MM/dd HH:mm"));
  // The numbers in the keys are day offsets: QuestAlarm7 falls a week after QuestAlarm0, and
  // ChallengeAlarm0 to 3 are Tuesday to Friday.
  const std::vector<std::string> rest = {
      "DailyRewardAlarm 2024/12/01 07:00", "SpinAlarm 2024/11/30 12:00",
      "SpecialOfferAlarm1 2024/12/01 11:00", "SpecialOfferAlarm2 2024/12/02 10:00",
      "HolidayPackAlarm1 2024/12/25 00:00", "HolidayPackAlarm2 2024/12/25 23:00",
      "QuestAlarm0 2024/11/30 13:00", "QuestAlarm1 2024/12/01 13:00",
      "QuestAlarm7 2024/12/07 13:00", "QuestAlarm8 2024/12/08 13:00",
      "ChallengeAlarm0 2024/12/03 13:00", "ChallengeAlarm1 2024/12/04 13:00",
      "ChallengeAlarm2 2024/12/05 13:00", "ChallengeAlarm3 2024/12/06 13:00"};
  expected.insert(expected.end(), rest.begin(), rest.end());
  EXPECT_EQ(Schedule(true), expected);
  // 31 daily reminders and the 14 rows of `rest`.
  EXPECT_EQ(Hollyfen::Alarm::AlarmCount(), 45);
}

// One row of the condition table. `arrange` runs after the world is rebuilt, the clock set and the
// levels unlocked, so it only adds what sets this case apart.
struct Case {
  const char* name;
  DateTime now;
  int level;
  std::function<void()> arrange;
  std::vector<std::string> expected;  // the rows besides the daily ones
};

TEST_F(FernlyPopAlarmTest, EachRowFollowsItsCondition) {
  // A week is anchored on its Saturday, so the weekdays from 4 to 8 March belong to 2 March (week
  // 8), and the weekend of 9 March starts week 9.
  const DateTime lastSaturday = March(2, 0);
  const DateTime thisSaturday = March(9, 0);
  const std::vector<Case> cases = {
      {"nothing but the daily rows for a new player", March(5, 10), 1, [] {}, {}},
      {"an offer ending in 23.5 hours: only the hour reminder", March(5, 10), 1,
       [] {
         Player().isOpendSpecialOffer = true;
         // The offer ends on 6 March at 09:30. A day before is 5 March 09:30, already past at
         // 10:00; an hour before is 08:30 on the 6th, still ahead.
         Player().specialOfferImpressionTime = Stored(March(5, 10) + TimeSpan(23, 30, 0));
       },
       {"SpecialOfferAlarm2 2024/03/06 08:30"}},
      {"an offer ending in 30 minutes: none", March(5, 10), 1,
       [] {
         Player().isOpendSpecialOffer = true;
         // The end is 10:30, so even the hour reminder would be due at 09:30, before the clock's
         // 10:00.
         Player().specialOfferImpressionTime = Stored(March(5, 10, 30));
       },
       {}},
      {"an offer whose end cannot be read: none", March(5, 10), 1,
       [] {
         Player().isOpendSpecialOffer = true;
         // Dashes and no time of day: not the stored form, so there is no end to count back from.
         Player().specialOfferImpressionTime = "2024-03-08";
       },
       {}},
      {"a bought offer: none", March(5, 10), 1,
       [] {
         Player().isOpendSpecialOffer = true;
         // Left unbought, this end would give reminders on 7 March at 10:00 and 8 March at 09:00,
         // so their absence is due to the purchase alone.
         Player().specialOfferImpressionTime = Stored(March(8, 10));
         BuySpecialOffer();
       },
       {}},
      {"a spin time already past: none", March(5, 10), 1,
       [] { PlayerPrefs::SetString("SPIN_REWARD_TIME", Stored(March(5, 9))); }, {}},
      {"a daily reward time that cannot be read: none", March(5, 10), 1,
       [] { PlayerPrefs::SetString("REWARD_TIME", "yesterday"); }, {}},
      {"a holiday pack outside both windows: none", March(5, 10), 1, [] { Player().isOpendHolidayPack = true; }, {}},
      {"the Valentine pack a day and more before its end", DateTime(2024, 2, 13, 10, 0, 0), 1,
       [] { Player().isOpendHolidayPack = true; },
       {"HolidayPackAlarm3 2024/02/14 00:00", "HolidayPackAlarm4 2024/02/14 23:00"}},
      {"a bought holiday pack: none", DateTime(2024, 2, 13, 10, 0, 0), 1,
       [] {
         Player().isOpendHolidayPack = true;
         // Same instant and opened pack as the case before, which yields two reminders; only this
         // flag differs.
         Player().isBuyHolidayPack = true;
       },
       {}},
      {"level 22: no quest reminders", March(5, 10), 22, [] {}, {}},
      {"level 23 on a Tuesday: only next weekend's quest reminders", March(5, 10), 23, [] {},
       {"QuestAlarm7 2024/03/09 13:00", "QuestAlarm8 2024/03/10 13:00"}},
      {"Saturday inside the quest window: this weekend's too", March(9, 8), 23, [] {},
       {"QuestAlarm0 2024/03/09 13:00", "QuestAlarm1 2024/03/10 13:00", "QuestAlarm7 2024/03/16 13:00",
        "QuestAlarm8 2024/03/17 13:00"}},
      {"Sunday afternoon: this weekend's have passed", March(10, 14), 23, [] {},
       {"QuestAlarm7 2024/03/16 13:00", "QuestAlarm8 2024/03/17 13:00"}},
      {"Saturday with every stage done: only next weekend's", March(9, 8), 23,
       [&] { PlayerPrefs::SetString("WEEKEND_QUEST", Week(thisSaturday, ',') + ",3,0"); },
       {"QuestAlarm7 2024/03/16 13:00", "QuestAlarm8 2024/03/17 13:00"}},
      {"every stage done, but last week: this weekend's too", March(9, 8), 23,
       [&] { PlayerPrefs::SetString("WEEKEND_QUEST", Week(lastSaturday, ',') + ",3,0"); },
       {"QuestAlarm0 2024/03/09 13:00", "QuestAlarm1 2024/03/10 13:00", "QuestAlarm7 2024/03/16 13:00",
        "QuestAlarm8 2024/03/17 13:00"}},
      {"level 59 on a Monday: no challenge reminders", March(4, 10), 59, [] {},
       {"QuestAlarm7 2024/03/09 13:00", "QuestAlarm8 2024/03/10 13:00"}},
      {"level 60 on a Monday: the week's challenge days", March(4, 10), 60, [] {},
       {"QuestAlarm7 2024/03/09 13:00", "QuestAlarm8 2024/03/10 13:00", "ChallengeAlarm0 2024/03/05 13:00",
        "ChallengeAlarm1 2024/03/06 13:00", "ChallengeAlarm2 2024/03/07 13:00", "ChallengeAlarm3 2024/03/08 13:00"}},
      {"level 61 on a Wednesday afternoon: the days ahead and next week's", March(6, 14), 61, [] {},
       {"QuestAlarm7 2024/03/09 13:00", "QuestAlarm8 2024/03/10 13:00", "ChallengeAlarm2 2024/03/07 13:00",
        "ChallengeAlarm3 2024/03/08 13:00", "ChallengeAlarm7 2024/03/12 13:00", "ChallengeAlarm8 2024/03/13 13:00",
        "ChallengeAlarm9 2024/03/14 13:00", "ChallengeAlarm10 2024/03/15 13:00"}},
      {"a Wednesday with the reward claimed: only next week's", March(6, 14), 61,
       [&] { PlayerPrefs::SetString("WEEKDAYS_QUEST_REWARD", Week(lastSaturday, '/') + "/1/0/8/0,0,2/0,1,2/0,2,2/0,3,2/0,4,2"); },
       {"QuestAlarm7 2024/03/09 13:00", "QuestAlarm8 2024/03/10 13:00", "ChallengeAlarm7 2024/03/12 13:00",
        "ChallengeAlarm8 2024/03/13 13:00", "ChallengeAlarm9 2024/03/14 13:00", "ChallengeAlarm10 2024/03/15 13:00"}},
      {"a reward claimed in an earlier week counts for nothing", March(6, 14), 61,
       [] { PlayerPrefs::SetString("WEEKDAYS_QUEST_REWARD", "2024/7/1/0/8/0,0,2/0,1,2/0,2,2/0,3,2/0,4,2"); },
       {"QuestAlarm7 2024/03/09 13:00", "QuestAlarm8 2024/03/10 13:00", "ChallengeAlarm2 2024/03/07 13:00",
        "ChallengeAlarm3 2024/03/08 13:00", "ChallengeAlarm7 2024/03/12 13:00", "ChallengeAlarm8 2024/03/13 13:00",
        "ChallengeAlarm9 2024/03/14 13:00", "ChallengeAlarm10 2024/03/15 13:00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Must come first: it replaces the root that ReachLevel and `arrange` change, and clears what
    // the previous case stored.
    NewWorld();
    WallClock::SetLocalNow(c.now);
    ReachLevel(c.level);
    c.arrange();
    FernlyPopAlarm::RegisterAlarm();
    EXPECT_EQ(Schedule(), c.expected);
    // Every case's clock stands before 19:00, so today's reminder counts and the number is the
    // full 31 whatever the other conditions are.
    EXPECT_EQ(DailyCount(), 31);
  }
}

// Checks both sides of the hour. After 19:00 today's reminder is dropped without a replacement at
// the far end: the keys keep their day offsets, and DailyAlarm30 stays at 5 March plus 30 days, 4
// April.
TEST_F(FernlyPopAlarmTest, TheDailyReminderOfTodayExistsOnlyBefore19) {
  Rebuild(March(5, 18, 59));
  EXPECT_EQ(DailyCount(), 31);
  EXPECT_EQ(Schedule(true).front(), "DailyAlarm0 2024/03/05 19:00");
  Rebuild(March(5, 19, 1));
  EXPECT_EQ(DailyCount(), 30);
  EXPECT_EQ(Schedule(true).front(), "DailyAlarm1 2024/03/06 19:00");
  EXPECT_EQ(Schedule(true).back(), "DailyAlarm30 2024/04/04 19:00");
}

// Fills the schedule first and asserts that it is not empty, so that the emptiness checked
// afterwards is the work of the second rebuild.
TEST_F(FernlyPopAlarmTest, WithNoticesOffARebuildLeavesNothingScheduled) {
  ReachLevel(61);
  PlayerPrefs::SetString("SPIN_REWARD_TIME", Stored(March(5, 12)));
  Rebuild(March(4, 10));
  ASSERT_FALSE(LocalNotifications::Scheduled().empty());

  Player().notice = false;
  Rebuild(March(4, 11));
  EXPECT_TRUE(LocalNotifications::Scheduled().empty());
  // The scheduler's own list is kept as an empty array, while the key records below must be gone
  // entirely.
  EXPECT_EQ(PlayerPrefs::GetString("Alarm"), "[]");
  for (const std::string& key : FernlyPopAlarm::AllKeys())
    EXPECT_FALSE(PlayerPrefs::HasKey(std::string(Hollyfen::Alarm::PREFIX) + key)) << key;

  // Each step on its own registers nothing either.
  FernlyPopAlarm::RegisterSpinAlarm();
  // The spin time, 5 March 12:00, is still ahead of the clock's 4 March 11:00, and so are the
  // daily times, so only the notice flag keeps both steps from registering.
  FernlyPopAlarm::RegisterDailyAlarm();
  EXPECT_TRUE(LocalNotifications::Scheduled().empty());
}

// Before the key records went with every clear, a rebuild after 19:00 followed by one before 19:00
// lost a reminder: the stale record of a key pointed at the index another key had just been given.
TEST_F(FernlyPopAlarmTest, TwoRebuildsAtDifferentTimesLoseNoNotification) {
  ReachLevel(61);
  // Makes the reward's reminder due on 6 March at 09:00: ahead of the first rebuild, past at the
  // second, so the set of keys changes between them.
  PlayerPrefs::SetString("REWARD_TIME", Stored(March(5, 9)));
  PlayerPrefs::SetString("SPIN_REWARD_TIME", Stored(March(6, 20)));
  // One minute after 19:00 DailyAlarm0 is left out, which gives this rebuild a different layout
  // from the next one.
  Rebuild(March(5, 19, 1));
  const std::vector<std::string> evening = Schedule(true);
  EXPECT_EQ(DailyCount(), 30);

  Rebuild(March(6, 18, 59));
  std::vector<std::string> expected;
  for (int d = 0; d < 31; ++d)
    expected.push_back("DailyAlarm" + std::to_string(d) + " " + March(6, 19).AddDays(d).ToString("yyyy/MM/dd HH:mm"));
  // The daily reward's reminder (09:00 today) has passed.
  for (const char* row : {"SpinAlarm 2024/03/06 20:00", "QuestAlarm7 2024/03/09 13:00",
                          "QuestAlarm8 2024/03/10 13:00", "ChallengeAlarm2 2024/03/07 13:00",
                          "ChallengeAlarm3 2024/03/08 13:00", "ChallengeAlarm7 2024/03/12 13:00",
                          "ChallengeAlarm8 2024/03/13 13:00", "ChallengeAlarm9 2024/03/14 13:00",
                          "ChallengeAlarm10 2024/03/15 13:00"})
    expected.emplace_back(row);
  EXPECT_EQ(Schedule(true), expected);
  // 31 daily reminders and the nine rows above. Counting on the device as well catches a
  // notification that was lost while its key record stayed.
  EXPECT_EQ(static_cast<int>(LocalNotifications::Scheduled().size()), 40);

  // And back to the evening's layout: the same again.
  Rebuild(March(5, 19, 1));
  // The same clock and state must give the same schedule whatever was registered in between.
  EXPECT_EQ(Schedule(true), evening);
}

// Goes through the hooks instead of calling the class, and shows that a single-step hook adds its
// own reminders and leaves the others standing.
TEST_F(FernlyPopAlarmTest, TheHooksReachTheSchedule) {
  FernlyPopAlarm::InstallHooks();
  WallClock::SetLocalNow(March(5, 10));
  NotificationHooks::InitScheduler();
  EXPECT_EQ(LocalNotifications::Channels().size(), 1u);
  NotificationHooks::RegisterAlarm();
  EXPECT_EQ(DailyCount(), 31);
  // Set after the full registration, so the row expected below can only come from the spin hook.
  PlayerPrefs::SetString("SPIN_REWARD_TIME", Stored(March(5, 12)));
  NotificationHooks::RegisterSpinAlarm();
  EXPECT_EQ(Schedule(), std::vector<std::string>{"SpinAlarm 2024/03/05 12:00"});
  Player().isOpendSpecialOffer = true;
  Player().specialOfferImpressionTime = Stored(March(8, 10));
  NotificationHooks::RegisterSpecialOfferAlarm();
  // The spin's row is still there: the offer's step does not clear the schedule. An end on 8 March
  // at 10:00 gives one reminder a day before and one an hour before.
  EXPECT_EQ(Schedule(), (std::vector<std::string>{"SpinAlarm 2024/03/05 12:00", "SpecialOfferAlarm1 2024/03/07 10:00",
                                                  "SpecialOfferAlarm2 2024/03/08 09:00"}));
  NotificationHooks::AllUnRegister();
  EXPECT_TRUE(LocalNotifications::Scheduled().empty());
}

}  // namespace
