/*
 * Drives the static Wallet through a catalogue module and checks three things together: the events
 * and log lines it raises, in order, the text it stores, and the backup it keeps. The base fixture
 * gathers events, item reports and logs into one journal, so a test can compare the full sequence
 * at once. Tests usually store a record, boot the module, act, then compare the journal and the
 * stored text. A second fixture puts the store on disk so that a run can end without saving and
 * another can start from what was flushed.
 */
#include "platform/wallet.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/resources.h"
#include "engine/test_support.h"
#include "platform/coinwarden_context.h"
#include "platform/context.h"
#include "platform/debugger.h"
#include "platform/wallet_instance.h"

namespace Hollyfen {
namespace {

using engine::GameObject;
using engine::LogType;
using engine::PlayerPrefs;

// Stands for a missing key. An empty string would not do, because a stored empty record is a case
// of its own.
constexpr const char* kNone = "<none>";

// Catalogue: consumables coin (100), fire (2) and gem (unlimited); adfree is owned once.
void RegisterModule() {
  engine::Resources::RegisterTemplate("Module", [](GameObject& root) {
    auto* c = root.AddComponent<CoinwardenContext>();
    // The number is the starting count and the first flag makes an item consumable, so adfree gets
    // no entry at start. The -1 of gem appears in the wallet as 2147483647.
    c->inventoryItems = {
        {"coin", "Coin", 100, true, false},
        {"fire", "Fire", 2, true, false},
        {"gem", "Gem", -1, true, false},
        {"adfree", "No Ads", 0, false, true},
    };
  });
}

// Records, in one order, the wallet's events, its item reports and every log line (first line only).
class WalletTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    quiet_ = std::make_unique<engine::LogCapture>();
    hook_ = engine::Log::AddHook([this](const std::string& message, const std::string&, LogType type) {
      // For a message without a newline, find returns npos and substr keeps the whole text.
      journal.push_back(std::string(engine::LogTypeName(type)) + ": " + message.substr(0, message.find('\n')));
    });
    RegisterModule();
    Listen();
  }
  void TearDown() override {
    // The hook captures this fixture, so it has to be gone before the fixture is.
    engine::Log::RemoveHook(hook_);
    quiet_.reset();
    EngineTest::TearDown();
  }

  // Each line records the count read from the entry, or passed to the report, at that moment,
  // which proves that the entry was changed before anyone was told. The lambdas capture this and
  // so must not be called after the fixture is destroyed.
  void Listen() {
    Wallet::itemChangedCallback.Add([this](const InventoryItem& item, int change) {
      journal.push_back("changed " + item.id + " " + std::to_string(change) + " -> " + std::to_string(item.count));
    });
    Wallet::loadingDoneCallback.Add([this] { journal.push_back("loaded"); });
    Wallet::itemReport.earn = [this](std::string_view id, int count, int now, std::string_view reason) {
      journal.push_back("earn " + std::string(id) + " " + std::to_string(count) + " " + std::to_string(now) + " " +
                        std::string(reason));
    };
    Wallet::itemReport.use = [this](std::string_view id, int count, int now, std::string_view reason) {
      journal.push_back("use " + std::string(id) + " " + std::to_string(count) + " " + std::to_string(now) + " " +
                        std::string(reason));
    };
  }

  static void Boot() { GameObject::Instantiate("Module"); }
  // Sets the key without flushing, so a test that needs the text to survive a kill must also call
  // PlayerPrefs::Save.
  static void Store(const std::string& text) { PlayerPrefs::SetString(WalletInstance::recordKey, text); }
  static std::string Stored(std::string_view key = WalletInstance::recordKey) { return PlayerPrefs::GetString(key, kNone); }

  // Compared whole in most tests, so an extra or misplaced event fails just as a missing one does.
  std::vector<std::string> journal;

 private:
  std::unique_ptr<engine::LogCapture> quiet_;
  int hook_ = 0;
};

TEST_F(WalletTest, FirstRunHoldsTheCatalogueConsumablesAndTheFirstSaveWritesThemAll) {
  Boot();
  EXPECT_EQ(journal, (std::vector<std::string>{"loaded"}));  // a first run is no error
  EXPECT_TRUE(Wallet::IsValid());
  // Coin, fire and gem; adfree is not consumable and stays out until it is gained or loaded.
  EXPECT_EQ(Wallet::inventory().size(), 3u);
  EXPECT_TRUE(Wallet::Save());
  EXPECT_EQ(Stored(), R"(["coin", 100, "fire", 2, "gem", 2147483647])");
  // With no record to read there is nothing to keep, so no backup key may appear.
  EXPECT_EQ(Stored(WalletInstance::backupKey), kNone);
}

// One change to a wallet with coin 40, fire 0 and gem unlimited, along with the journal and the
// saved record it must leave behind.
struct ChangeCase {
  const char* op;  // "use" or "gain"
  const char* id;
  int count;
  // Ignored for a gain, which returns nothing.
  bool result;  // of a use
  std::vector<std::string> journal;
  const char* saved;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter; without it
// a failure would print the raw bytes of the struct.
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.op << " " << c.id << " " << c.count; }

class WalletChangeTest : public WalletTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(WalletChangeTest, ChangesRaiseTheirEventsInOrderAndSaveExactly) {
  const ChangeCase& c = GetParam();
  // One ordinary, one empty and one unlimited entry, so that a single starting record reaches each
  // branch of a use.
  Store(R"(["coin", 40, "fire", 0, "gem", 2147483647])");
  Boot();
  // Drops the events raised by loading, which would otherwise come before those of the change.
  journal.clear();
  if (std::string(c.op) == "use")
    EXPECT_EQ(Wallet::Use(c.id, c.count, "Booster"), c.result);
  else
    Wallet::Gain(c.id, c.count, "LuckySpin");
  EXPECT_EQ(journal, c.journal);
  // Saving after a refused use as well shows that the refusal left the entries alone.
  ASSERT_TRUE(Wallet::Save());
  EXPECT_EQ(Stored(), c.saved);
}

// Must stay equal to the record the test stores, as the refused and unlimited cases expect it back
// unchanged.
const char* const kUnchanged = R"(["coin", 40, "fire", 0, "gem", 2147483647])";

// The gains show the limits: 40 + 2147483640 would pass the largest ordinary count and stops at
// 2147483646, a gain of 2147483647 makes coin itself unlimited, and 40 - 50 stops at 0. The event
// and the report still carry the asked amount, not the difference applied. Among the refusals, an
// empty fire leaves no journal line, while a short coin balance logs a warning.
INSTANTIATE_TEST_SUITE_P(
    UseAndGain, WalletChangeTest,
    ::testing::Values(
        ChangeCase{"use", "coin", 30, true, {"changed coin -30 -> 10", "use coin 30 10 Booster"},
                   R"(["coin", 10, "fire", 0, "gem", 2147483647])"},
        ChangeCase{"use", "coin", 40, true, {"changed coin -40 -> 0", "use coin 40 0 Booster"},
                   R"(["coin", 0, "fire", 0, "gem", 2147483647])"},
        // A balance that does not cover the amount is refused and nothing changes.
        ChangeCase{"use", "coin", 100, false, {"Warning: Wallet.Use refused : coin holds 40, asked 100"}, kUnchanged},
        ChangeCase{"use", "fire", 1, false, {}, kUnchanged},
        ChangeCase{"use", "ghost", 1, false, {"Error: Wallet Error : Use of non-existing item [ghost]"}, kUnchanged},
        ChangeCase{"use", "gem", 5, true, {}, kUnchanged},
        ChangeCase{"use", "coin", -5, false, {"Error: Wallet Error : Use of a negative count of [coin]"}, kUnchanged},
        ChangeCase{"gain", "coin", 60, true,
                   {"Log: wallet.Gain : coin  count:60", "changed coin 60 -> 100", "earn coin 60 100 LuckySpin"},
                   R"(["coin", 100, "fire", 0, "gem", 2147483647])"},
        ChangeCase{"gain", "gem", 7, true,
                   {"Log: wallet.Gain : gem  count:7", "changed gem 7 -> 2147483647", "earn gem 7 2147483647 LuckySpin"},
                   kUnchanged},
        // Gains saturate below the unlimited count.
        ChangeCase{"gain", "coin", 2147483640, true,
                   {"Log: wallet.Gain : coin  count:2147483640", "changed coin 2147483640 -> 2147483646",
                    "earn coin 2147483640 2147483646 LuckySpin"},
                   R"(["coin", 2147483646, "fire", 0, "gem", 2147483647])"},
        ChangeCase{"gain", "coin", 2147483647, true,
                   {"Log: wallet.Gain : coin  count:2147483647", "changed coin 2147483647 -> 2147483647",
                    "earn coin 2147483647 2147483647 LuckySpin"},
                   R"(["coin", 2147483647, "fire", 0, "gem", 2147483647])"},
        ChangeCase{"gain", "coin", -50, true,
                   {"Log: wallet.Gain : coin  count:-50", "changed coin -50 -> 0", "earn coin -50 0 LuckySpin"},
                   R"(["coin", 0, "fire", 0, "gem", 2147483647])"},
        // Items not yet in the wallet join at the end, starting from the catalogue's count.
        ChangeCase{"gain", "adfree", 1, true,
                   {"Log: wallet.Gain : adfree  count:1", "changed adfree 1 -> 1", "earn adfree 1 1 LuckySpin"},
                   R"(["coin", 40, "fire", 0, "gem", 2147483647, "adfree", 1])"},
        ChangeCase{"gain", "ghost", 3, true,
                   {"Log: wallet.Gain : ghost  count:3", "changed ghost 3 -> 3", "earn ghost 3 3 LuckySpin"},
                   R"(["coin", 40, "fire", 0, "gem", 2147483647, "ghost", 3])"}));

struct LoadCase {
  // Null leaves the key unset, which is a first run; "" stores an empty text, which logs a
  // warning.
  const char* stored;
  // Everything raised while booting, with any complaint about the text ahead of the first change.
  std::vector<std::string> journal;
  const char* saved;
  // The full original text when something was dropped or changed, otherwise kNone.
  const char* backup;
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << (c.stored ? c.stored : "(missing)"); }

class WalletLoadTest : public WalletTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(WalletLoadTest, ARecordIsAppliedAndWhatCannotBeTakenAsStoredIsKept) {
  const LoadCase& c = GetParam();
  // Has to happen before Boot, since booting is what loads the wallet.
  if (c.stored) Store(c.stored);
  Boot();
  EXPECT_EQ(journal, c.journal);
  EXPECT_EQ(Stored(WalletInstance::backupKey), c.backup);
  ASSERT_TRUE(Wallet::Save());
  EXPECT_EQ(Stored(), c.saved);
  // Checked a second time because the save has just replaced the main record, and the backup must
  // not follow it.
  EXPECT_EQ(Stored(WalletInstance::backupKey), c.backup);  // a save never touches the kept text
}

// What a save writes when no record could be applied: the catalogue's own starting counts.
const char* const kStart = R"(["coin", 100, "fire", 2, "gem", 2147483647])";

// In the last case coin -5 is clamped to 0 and still applied, while the pair of fire is dropped,
// so fire keeps its starting 2; both count as problems and the whole text goes to the backup. A
// trailing id is no problem and makes no backup. Ghost and adfree are appended in record order, so
// they follow gem in the saved text.
INSTANTIATE_TEST_SUITE_P(
    Records, WalletLoadTest,
    ::testing::Values(
        LoadCase{R"(["coin", 250, "fire", 0])",
                 {"changed coin 250 -> 250", "changed fire 0 -> 0", "loaded"},
                 R"(["coin", 250, "fire", 0, "gem", 2147483647])", kNone},
        // Ids the catalogue lacks are kept; owned-once items join after the consumables.
        LoadCase{R"(["coin", 250, "ghost", 1, "adfree", 1])",
                 {"changed coin 250 -> 250", "Warning: Wallet.Load ItemID Not Found : ghost", "changed ghost 1 -> 1",
                  "changed adfree 1 -> 1", "loaded"},
                 R"(["coin", 250, "fire", 2, "gem", 2147483647, "ghost", 1, "adfree", 1])", kNone},
        LoadCase{R"(["coin", 5, "fire"])", {"changed coin 5 -> 5", "loaded"},
                 R"(["coin", 5, "fire", 2, "gem", 2147483647])", kNone},
        LoadCase{nullptr, {"loaded"}, kStart, kNone},
        LoadCase{"", {"Warning: Error loading wallet_inventory", "loaded"}, kStart, kNone},
        LoadCase{"garbage",
                 {"Warning: Error loading wallet_inventory",
                  "Error: Wallet.Load : wallet_inventory kept as wallet_inventory.bak (not a JSON array)", "loaded"},
                 kStart, "garbage"},
        LoadCase{R"(["coin", -5, "fire", "7"])",
                 {"Error: Wallet.Load : wallet_inventory kept as wallet_inventory.bak (coin: count -5 is out of range; "
                  "the count of fire is not a number)",
                  "changed coin 0 -> 0", "loaded"},
                 R"(["coin", 0, "fire", 2, "gem", 2147483647])", R"(["coin", -5, "fire", "7"])"}));

TEST_F(WalletTest, SavesWhenTheApplicationPausesAndQuitsButNotWhenItResumes) {
  Boot();
  Wallet::Gain("coin", 5);
  engine::Engine::Get().SetApplicationPaused(false);
  // The gain is only in memory at this point, so the key must still be missing.
  EXPECT_EQ(Stored(), kNone);
  engine::Engine::Get().SetApplicationPaused(true);
  // 100 from the catalogue plus the first 5; the second 5 reaches the store only through the
  // shutdown below.
  EXPECT_EQ(Stored(), R"(["coin", 105, "fire", 2, "gem", 2147483647])");
  Wallet::Gain("coin", 5);
  engine::Engine::Get().Shutdown();
  EXPECT_EQ(Stored(), R"(["coin", 110, "fire", 2, "gem", 2147483647])");
}

TEST_F(WalletTest, WithoutAWalletEveryOperationFailsAndSaysSo) {
  EXPECT_FALSE(Wallet::IsValid());
  EXPECT_EQ(Wallet::GetItemCount("coin"), 0);
  EXPECT_EQ(Wallet::Get("coin"), nullptr);
  EXPECT_FALSE(Wallet::Use("coin", 1));
  Wallet::Gain("coin", 1);
  EXPECT_FALSE(Wallet::Save());
  EXPECT_TRUE(Wallet::inventory().empty());
  // One error for each of the six calls after IsValid, which itself logs nothing.
  EXPECT_EQ(journal, std::vector<std::string>(6, "Error: Wallet.current is null"));
}

TEST_F(WalletTest, AWalletNotYetLoadedWarnsOnAccessAndRefusesToSave) {
  GameObject* holder = GameObject::Create("holder");
  holder->SetActive(false);
  auto* catalogue = holder->AddComponent<CoinwardenContext>();
  catalogue->inventoryItems = {{"coin", "Coin", 100, true, false}};
  // Built directly and never loaded, unlike the wallet that Boot provides.
  WalletInstance wallet(*catalogue);
  // The error does not block the read: the starting count still comes back.
  EXPECT_EQ(wallet.GetItemCount("coin"), 100);
  EXPECT_FALSE(wallet.Save());
  EXPECT_EQ(journal, (std::vector<std::string>{"Error: Accessing Unloaded Wallet",
                                               "Error: Can't Save non initialized Wallet"}));
  EXPECT_EQ(Stored(), kNone);
}

TEST_F(WalletTest, ANewCurrentWalletSavesTheLoadedOneItReplaces) {
  Boot();
  Wallet::Gain("coin", 1);
  // The replacement is never loaded. The stored 101 therefore comes from the old wallet, and
  // IsValid is false although a current wallet exists.
  Wallet::SetCurrent(std::make_unique<WalletInstance>(*Context::Coinwarden.get()));
  EXPECT_EQ(Stored(), R"(["coin", 101, "fire", 2, "gem", 2147483647])");
  EXPECT_FALSE(Wallet::IsValid());
}

TEST_F(WalletTest, MigrationMovesTheOldBalanceOnlyIntoAnItemStillAtZero) {
  PlayerPrefs::SetInt("wallet_balance", 77);
  // Fire is missing from this record and so keeps its 2, which makes it the item that migration
  // must leave alone.
  Store(R"(["coin", 0, "adfree", 0])");
  Boot();
  Debugger::SetEnableLocalLog(true);
  journal.clear();
  Wallet::MigrationFromBalanceToInventory("ghost");
  Wallet::MigrationFromBalanceToInventory("fire");
  Wallet::MigrationFromBalanceToInventory("coin");
  Wallet::MigrationFromBalanceToInventory("adfree");
  // The lines belong to ghost, fire and adfree in call order. Coin adds none, so a successful
  // migration raises neither a change event nor an earn report. The asserts arrive as log entries
  // and do not stop the calls that follow.
  EXPECT_EQ(journal,
            (std::vector<std::string>{
                "Exception: [ASSERT]_MigrationFromBalanceToInventory_:_you_must_prepare_Inventory_Item_at_Context___Id_:_ghost",
                "Log: MigrationFromBalanceToInventory : inventoryItemId Already exist _ now count is : 2",
                "Exception: [ASSERT]_MigrationFromBalaceToInventory_:_plz_set_GameMoney's_consumable_to_true_"}));
  EXPECT_EQ(Wallet::GetItemCount("coin"), 77);
  EXPECT_EQ(Wallet::GetItemCount("adfree"), 77);
  EXPECT_EQ(Stored(), R"(["coin", 0, "adfree", 0])");  // not saved
}

// A store file on disk, so that a run can be killed and the next one started.
class WalletRunsTest : public WalletTest {
 protected:
  void SetUp() override {
    WalletTest::SetUp();
    // The process id and the test name keep test programs that run side by side from sharing a
    // store file.
    path_ = (std::filesystem::path(::testing::TempDir()) /
             ("wallet_runs_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db"))
                .string();
    // A file left by an earlier run with the same name would otherwise supply a stored record.
    std::filesystem::remove(path_);
    ASSERT_TRUE(PlayerPrefs::Open(path_));
  }
  void TearDown() override {
    // The base fixture finishes first, while the store file still exists; only then are the file
    // and its lock removed.
    WalletTest::TearDown();
    std::filesystem::remove(path_);
    std::filesystem::remove(path_ + ".lock");
  }
  // The process dies: nothing unsaved reaches the store, no quit callback runs.
  void KillAndStartNextRun() {
    engine::Engine::Reset();
    // The next run needs its module template and its store in place before a test calls Boot
    // again.
    RegisterModule();
    ASSERT_TRUE(PlayerPrefs::Open(path_));
  }
  std::string path_;
};

TEST_F(WalletRunsTest, ARunKilledBetweenAGainAndASaveRestartsWithTheLastSavedWallet) {
  Boot();
  Wallet::Gain("coin", 50, "ClearPopup");
  ASSERT_TRUE(Wallet::Save());
  // Taken before the later changes, so the comparison after the restart is with the flushed text.
  const std::string saved = Stored();
  Wallet::Gain("coin", 25, "LuckySpin");
  // Together with the gain of 25 this leaves coin at 175 and fire at 1, but in memory only.
  ASSERT_TRUE(Wallet::Use("fire", 1));
  KillAndStartNextRun();
  EXPECT_EQ(Stored(), saved);
  Boot();
  // 100 + 50 from before the save; the unsaved 25 and the use of fire are gone.
  EXPECT_EQ(Wallet::GetItemCount("coin"), 150);
  EXPECT_EQ(Wallet::GetItemCount("fire"), 2);
  EXPECT_EQ(saved, R"(["coin", 150, "fire", 2, "gem", 2147483647])");
}

TEST_F(WalletRunsTest, AnUnreadableRecordIsStillThereForTheNextRunAfterAKill) {
  // The missing comma after "fire" spoils the whole array, so not even the coin pair before it is
  // applied.
  Store("[\"coin\", 900, \"fire\" 3]");
  // Puts the text on disk as an earlier run would have left it.
  ASSERT_TRUE(PlayerPrefs::Save());
  Boot();
  Wallet::Gain("coin", 10);
  KillAndStartNextRun();
  // Loading writes only the backup key and the gain was never saved, so the main record is
  // untouched.
  EXPECT_EQ(Stored(), "[\"coin\", 900, \"fire\" 3]");
  // Present although the wallet was never saved, because loading flushes the backup itself.
  EXPECT_EQ(Stored(WalletInstance::backupKey), "[\"coin\", 900, \"fire\" 3]");
}

}  // namespace
}  // namespace Hollyfen
