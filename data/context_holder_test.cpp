/*
 * Tests how a record holder loads, caches and saves its record, and how the pool of live holders
 * keeps its order. An in-memory file system stands in for the store: tests seed its texts, then
 * check both the texts and the list of calls made on it. Captured log messages show which failures
 * warn. The pool is shared by all holders, so the tests that compare its whole list depend on
 * which holders are alive at that moment.
 */
#include "data/context_holder.h"

#include <gtest/gtest.h>

#include "data/context_pool_adapter.h"
#include "data/json/memory_file_system.h"
#include "data/level_record.h"
#include "data/package_record.h"
#include "data/user_data_record.h"
#include "engine/log.h"
#include "engine/test_support.h"

namespace {

using namespace Data;
using JsonKit::Json::JsonFileSystem;
using JsonKit::Json::MemoryFileSystem;

// The smallest holder that works: GetKey looks up "key" in the member table of the derived class,
// so that one field has to be described.
template <class Record>
class Holder : public ContextHolder<Holder<Record>, Record> {
 public:
  explicit Holder(std::optional<std::string> k = std::nullopt) : key(std::move(k)) {}
  std::optional<std::string> key;
  template <class D>
  static void DescribeMembers(D& d) {
    d.Field("key", &Holder::key);
  }
};
using LevelHolder = Holder<LevelRecord>;
using PackageHolder = Holder<PackageRecord>;
using UserHolder = Holder<UserDataRecord>;

// A holder class whose table has no "key" at all.
class NoKeyField : public ContextHolder<NoKeyField, LevelRecord> {
 public:
  // With an empty table the lookup of "key" finds nothing and GetKey returns nullopt, a different
  // path from a key that is present but unset.
  template <class D>
  static void DescribeMembers(D&) {}
};

class ContextHolderTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    JsonFileSystem::SetFileSystem(fs);
  }
  // Shared with the file system hook, so a test can still seed and inspect the store after SetUp
  // has installed it. Each test has its own, because gtest builds a new fixture per test.
  std::shared_ptr<MemoryFileSystem> fs = std::make_shared<MemoryFileSystem>();
  engine::LogCapture log;
};

// Covers four states at once: a record assigned, one merely read, one changed field by field, and
// one never read. The last has no record in memory, so SaveContext returns early and "levels.5"
// must not appear in the store.
TEST_F(ContextHolderTest, SavesCompactTextWithEveryFieldButEmptyTexts) {
  LevelHolder cleared("packages.Forest.levels.4");
  cleared.record() = LevelRecord{false, true, true, 3, 15200};
  PackageHolder fresh("packages.Forest");
  fresh.record();
  UserHolder user("userdata");
  user.record().isFirstPlay = true;
  // Emptied on purpose so that it is left out of the saved text, while specialOfferImpressionTime
  // keeps its default and is written as "NONE".
  user.record().weekendSaleStartTime = "";
  LevelHolder neverRead("packages.Forest.levels.5");

  for (IContextHolder* h : std::initializer_list<IContextHolder*>{&cleared, &fresh, &user, &neverRead}) h->SaveContext();

  EXPECT_EQ(fs->contexts, (std::map<std::string, std::string, std::less<>>{
                              {"packages.Forest.levels.4",
                               R"({"locked":false,"isClear":true,"isGainReward":true,"starCount":3,"bestScore":15200})"},
                              {"packages.Forest", R"({"isClear":false,"locked":true})"},
                              {"userdata",
                               R"({"isFirstPlay":true,"isOpendReview":false,"isOpendSpecialOffer":false,)"
                               R"("isOpendHolidayPack":false,"isOpendWeekendSale":false,"isUnlockLightningItem":false,)"
                               R"("isUnlockRainbowItem":false,"isFirstFireBooster":true,"isFirstBeamBooster":true,)"
                               R"("isFirstCoinPoor":true,"isFirstUseCoin":true,"isFirstBuyIAP":true,)"
                               R"("isBuyHolidayPack":false,"notice":true,"specialOfferImpressionTime":"NONE"})"},
                          }));
  // Pretty printing is switched off only once SaveContext gets past its early returns, so the
  // holder that was never read still has the setting it started with.
  EXPECT_FALSE(cleared.writerSetting.PrettyPrint);
  EXPECT_TRUE(neverRead.writerSetting.PrettyPrint);

  // The next run reads the records back; the text left out comes back as its default.
  UserHolder nextRun("userdata");
  EXPECT_TRUE(nextRun.LoadContext());
  EXPECT_TRUE(nextRun.record().isFirstPlay);
  EXPECT_EQ(nextRun.record().specialOfferImpressionTime, "NONE");
  // Saved as empty, it returns as "NONE": the reader fills a newly made record, and a field absent
  // from the text keeps its default.
  EXPECT_EQ(nextRun.record().weekendSaleStartTime, "NONE");
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
}

TEST_F(ContextHolderTest, ReadsLazilyOnceAndAfreshOnLoadContext) {
  fs->contexts["lv"] = R"({"isClear":true,"starCount":2})";
  LevelHolder level("lv");
  // Constructing a holder only registers it; the store is not touched until the record is asked
  // for.
  EXPECT_TRUE(fs->calls.empty());
  EXPECT_FALSE(level.HasRecord());

  LevelRecord* first = &level.record();
  EXPECT_EQ(*first, (LevelRecord{true, true, false, 2, 0}));  // no "locked" stored: still locked
  first->bestScore = 99;
  EXPECT_EQ(&level.record(), first);
  // Two calls to record() cost a single load, as the second finds the record already in memory.
  EXPECT_EQ(fs->calls, std::vector<std::string>{"LoadContext(lv)"});

  EXPECT_TRUE(level.LoadContext());
  // The replacement is built before the old record is freed, so the addresses must differ. From
  // here on, first may only be compared, not dereferenced.
  EXPECT_NE(&level.record(), first);
  // The 99 was never saved, so reading afresh drops it.
  EXPECT_EQ(level.record().bestScore, 0);

  LevelHolder nothingStored("other");
  EXPECT_FALSE(nothingStored.LoadContext());
  EXPECT_EQ(nothingStored.record(), LevelRecord{});
}

TEST_F(ContextHolderTest, ReadsACorruptRecordAsDefaultsWithAWarning) {
  // In order: no JSON at all, an object cut short, a number for a bool, a string for a number, an
  // array for an object, a number out of range, and a stray control character after a complete
  // object.
  const std::vector<std::string> corrupt = {
      "not json", R"({"locked":false)", R"({"locked":1})", R"({"starCount":"3"})", "[]", R"({"starCount":1e99})",
      "{\"locked\":false}\x01",
  };
  for (const std::string& text : corrupt) {
    // Each text must cause exactly one warning, so those of the previous round are dropped first.
    log.Clear();
    fs->contexts["lv"] = text;
    LevelHolder level("lv");
    EXPECT_FALSE(level.LoadContext()) << text;
    EXPECT_EQ(level.record(), LevelRecord{}) << text;
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1) << text;
    EXPECT_EQ(fs->contexts["lv"], text);  // kept until the next save replaces it
  }
  // The line breaks make the reported position checkable: the stray x is on the third line as its
  // 13th character, and the column given is 14, one past it.
  fs->contexts["lv"] = "{\n\"locked\":false,\n\"starCount\":x}";
  log.Clear();
  LevelHolder level("lv");
  // The lazy path through record() has to warn just as a direct LoadContext does.
  level.record();
  EXPECT_EQ(log.Messages(engine::LogType::Warning),
            std::vector<std::string>{"ContextHolder record under \"lv\" is unreadable, using defaults : "
                                     "Expected a number but found an unexpected character Line:3  Col:14"});
}

TEST_F(ContextHolderTest, KeepsTheRecordOfAKeylessHolderInMemoryOnly) {
  LevelHolder unset;
  LevelHolder empty("");
  NoKeyField noField;
  for (LevelHolder* h : {&unset, &empty}) {
    // Having no key counts as success, unlike a key with nothing stored, which returns false.
    EXPECT_TRUE(h->LoadContext());
    h->record().starCount = 3;
    h->SaveContext();
  }
  EXPECT_TRUE(noField.LoadContext());
  noField.record().starCount = 1;
  noField.SaveContext();
  EXPECT_TRUE(fs->contexts.empty());
  EXPECT_TRUE(fs->calls.empty());
  // Three warnings for three holders: each load logs one, record() does not load again, and
  // SaveContext returns silently when there is no key.
  EXPECT_EQ(log.Messages(engine::LogType::Warning),
            std::vector<std::string>(3, "ContextHolder key is null for Type : Data.Level.Record"));
}

TEST_F(ContextHolderTest, PoolRunsEveryLiveHolderInRegistrationOrder) {
  Hollyfen::Debugger::SetEnableLocalLog(true);
  auto level1 = std::make_unique<LevelHolder>("l1");
  auto gone = std::make_unique<LevelHolder>("gone");
  auto level2 = std::make_unique<LevelHolder>("l2");
  auto package = std::make_unique<PackageHolder>("p");
  // Destroyed before the pool runs, so it must leave no dangling pointer in the list and no call
  // in the store.
  gone.reset();
  EXPECT_EQ(ContextPool::list(), (std::vector<IContextHolder*>{level1.get(), level2.get(), package.get()}));

  ContextPoolAdapter::LoadAllContext();
  // Every holder has a record by now, because loading gave each its defaults; without that the
  // saves would be skipped.
  ContextPoolAdapter::SaveAllContext();
  EXPECT_EQ(fs->calls, (std::vector<std::string>{"LoadContext(l1)", "LoadContext(l2)", "LoadContext(p)",
                                                 "SaveContext(l1)", "SaveContext(l2)", "SaveContext(p)"}));
  EXPECT_EQ(log.Messages(engine::LogType::Log), (std::vector<std::string>{"LoadAllContext", "SaveAllContext"}));

  // Empties the list while the holders are still alive, so their destructors later ask the pool to
  // remove entries it no longer has.
  ContextPoolAdapter::Reset();
  EXPECT_TRUE(ContextPool::list().empty());
  auto later = std::make_unique<LevelHolder>("l3");
  // Resetting the engine must clear the pool too, even with l3 still alive.
  engine::Engine::Reset();
  EXPECT_TRUE(ContextPool::list().empty());
}

}  // namespace

namespace {

// Holders leave in whatever order their owners free them; the rest keep their registration order.
TEST_F(ContextHolderTest, PoolKeepsRegistrationOrderWhateverOrderHoldersLeaveIn) {
  // The same four holders leave forwards, backwards and in two mixed orders; 1 and 4 stay behind
  // each time.
  const std::vector<std::vector<int>> leaveOrders = {{0, 2, 3, 5}, {5, 3, 2, 0}, {2, 0, 5, 3}, {3, 5, 0, 2}};
  for (const std::vector<int>& order : leaveOrders) {
    ContextPool::Reset();
    std::vector<std::unique_ptr<LevelHolder>> holders;
    for (int i = 0; i < 6; ++i) holders.push_back(std::make_unique<LevelHolder>("l" + std::to_string(i)));
    for (int i : order) holders[static_cast<size_t>(i)].reset();
    auto late = std::make_unique<LevelHolder>("late");
    // Removes an entry older than "late" after "late" has joined. The list goes from 1, 4 to 1, 4,
    // late, then to 4, late, and ends as 4, late, later.
    holders[1].reset();
    auto later = std::make_unique<LevelHolder>("later");
    EXPECT_EQ(ContextPool::list(), (std::vector<IContextHolder*>{holders[4].get(), late.get(), later.get()}));
  }
}

}  // namespace
