/*
 * Drives the data container through real files in a temporary folder, with an in-memory store
 * standing in for texts and records. The container tests typically write bytes, ask for a load,
 * reload, download or save, and then compare the root, the holder pool and the exact log lines.
 * The rule behind most of them is that a new root has to decode completely before it takes the
 * place of the kept one. The container's root and postfix are shared by the whole process, so they
 * must be reset between tests. The last test works on the game's own resources instead.
 */
#include "data/data_container.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "data/json/memory_file_system.h"
#include "data/root.h"
#include "data/testing/sample_data.h"
#include "engine/log.h"
#include "engine/test_support.h"
#include "platform/vantlog_helper.h"

namespace {

using namespace Data;
using Testing::Describe;
using Testing::HexToBytes;
using Container = DataContainer<Root>;
namespace fs = std::filesystem;

// Gives each test its own folder, record store and log capture, so that expected file lists and
// log lines can be compared whole rather than searched.
class DataContainerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and test name keep test processes that run side by side out of each other's
    // folders. The folder is wiped first because an aborted run may have left files under the same
    // name.
    dir = fs::temp_directory_path() / ("gw_data_" + std::to_string(::getpid()) + "_" + info->name());
    fs::remove_all(dir);
    fs::create_directories(dir / "res");
    // The built-in resources, then the authoring save's folder, as the game would find its files.
    engine::Resources::SetRoots({(dir / "res").string(), (dir / "data/Data/Resources").string()});
    ResourceFileSystem::SetDataPath((dir / "data").string());
    JsonKit::Json::JsonFileSystem::SetFileSystem(files);
    Hollyfen::Debugger::SetEnableLocalLog(true);
  }
  void TearDown() override {
    EngineTest::TearDown();
    fs::remove_all(dir);
  }

  // Binary mode keeps bytes such as 0a, which is also a field tag here, from being translated as
  // line ends. The stream is a temporary, so the file is flushed and closed before Write returns
  // and can be loaded at once.
  void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  void WriteBuiltIn(const std::string& bytes, const std::string& name = "Data.Root.bin") { Write(dir / "res" / name, bytes); }

  // Information lines with the elapsed seconds masked.
  std::vector<std::string> Infos() const {
    // Only a number at the very end of a line is masked: "Binary Loading done - 0.012" becomes
    // "Binary Loading done - S". Other lines pass through unchanged, so tests can compare the full
    // list.
    std::vector<std::string> lines = log.Messages(engine::LogType::Log);
    for (std::string& line : lines) line = std::regex_replace(line, std::regex(" - [0-9]+\\.[0-9]+$"), " - S");
    return lines;
  }

  // Collects holders in visiting order. Comparing the result with the pool's list therefore checks
  // the order as well as the membership.
  static std::vector<IContextHolder*> HoldersOf(const Root& root) {
    std::vector<IContextHolder*> holders;
    root.ForEachHolder([&](IContextHolder& h) { holders.push_back(&h); });
    return holders;
  }

  fs::path dir;
  // Shared with the JSON file system, so a test can plant texts and records here and also see what
  // the code under test wrote.
  std::shared_ptr<JsonKit::Json::MemoryFileSystem> files = std::make_shared<JsonKit::Json::MemoryFileSystem>();
  engine::LogCapture log;
};

// One package "A" with one empty level.
constexpr const char* kSmallRoot = "0a 00 12 06 0a 01 41 92 03 00";

// A sample root whose second level holds one bubble at `row`.
std::string RootWithBubbleInRow(int32_t row) {
  // Encode writes the row as given, so an impossible row reaches the file and it is the load that
  // has to refuse it. Messages count from 0 and name this level as level 1 of package 0.
  auto root = Testing::MakeSampleRoot(1, 2, 3);
  root->packages[0]->levels[1]->bubbles.push_back({2, row, 1, 0});
  return DataBuilder::Encode(*root);
}

// Ten levels in each package make the numbering visible. It runs on across packages, so the last
// package starts at 2 * 10 + 0 = 20 and ends at 29.
TEST_F(DataContainerTest, LoadsTheBuiltInFileOnFirstAccessNumbersItsLevelsAndKeepsIt) {
  const auto sample = Testing::MakeSampleRoot(3, 10, 7);
  WriteBuiltIn(DataBuilder::Encode(*sample));
  EXPECT_EQ(Container::instance(), nullptr);

  Root* root = Container::Data();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(Container::Data(), root);
  EXPECT_EQ(Describe(*root), Describe(*sample));
  EXPECT_EQ(root->packages[2]->index, 2);
  EXPECT_EQ(root->packages[2]->levels[0]->levelNumber, 20);
  EXPECT_EQ(root->packages[2]->levels[9]->levelNumber, 29);
  // The sample root is still alive here, so this also shows that its holders are not in the pool.
  // The count below is one holder for the user data, three for packages and thirty for levels.
  EXPECT_EQ(ContextPool::list(), HoldersOf(*root));
  EXPECT_EQ(ContextPool::list().size(), 1u + 3u + 30u);
  EXPECT_EQ(Infos(), std::vector<std::string>{"Data.Root. Binary Loading done - S"});
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
  EXPECT_TRUE(files->calls.empty());  // loading reads no record
}

// Each case fails once and then finds a good file in the same place. A failure must not be
// remembered, or the second Data call would return null again.
TEST_F(DataContainerTest, AMissingOrMalformedFileGivesNoRootAndEveryAccessTriesAgain) {
  struct Case {
    const char* name;
    std::optional<std::string> bytes;
    const char* error;
  };
  const std::string small = HexToBytes(kSmallRoot);
  // Positions in the messages count bytes from the start of the file. In "truncated" the length 06
  // is byte 3, so its body begins at byte 4, where one byte is left. In "truncated varint" the
  // final 92 has its continuation bit set, so the tag runs out at byte 8. In the next case, 10 is
  // field 2 with wire type 0, a varint.
  const Case cases[] = {
      {"missing", std::nullopt, "Data.Root.bin : the built-in data file is missing"},
      {"truncated", small.substr(0, 5), "Data.Root.bin : length 6 runs past the end (1 bytes left) at byte 4"},
      {"truncated varint", HexToBytes("0a 00 12 04 0a 01 41 92"), "Data.Root.bin : truncated or zero field tag at byte 8"},
      {"packages as a varint", HexToBytes("10 01"),
       "Data.Root.bin : Data.Root.packages (field 2) came as a varint, expected a sub-message at byte 1"},
      // The board could not hold it: a row like this used to grow the table until memory ran out.
      {"a bubble below the rows of level data", RootWithBubbleInRow(2147483600),
       "Data.Root.bin : package 0 (Episode1) level 1: bubble (2,2147483600) is in row 2147483600, past the 100 "
       "rows of level data"},
  };
  for (const Case& c : cases) {
    // Drops the root loaded at the end of the previous case. Data would otherwise return that one
    // without looking at the file.
    Container::ResetForTests();
    fs::remove(dir / "res/Data.Root.bin");
    if (c.bytes) WriteBuiltIn(*c.bytes);
    log.Clear();
    Package bystander;  // a holder already in the pool stays there

    EXPECT_EQ(Container::Data(), nullptr) << c.name;
    EXPECT_EQ(log.Messages(engine::LogType::Error), std::vector<std::string>{c.error}) << c.name;
    // The timing line is logged after a failed load too, so it is no sign of success.
    EXPECT_EQ(Infos(), std::vector<std::string>{"Data.Root. Binary Loading done - S"}) << c.name;
    // Nothing of the rejected root may stay listed, since the pool would then point at destroyed
    // holders.
    EXPECT_EQ(ContextPool::list(), std::vector<IContextHolder*>{&bystander}) << c.name;

    WriteBuiltIn(small);
    Root* root = Container::Data();
    ASSERT_NE(root, nullptr) << c.name;
    EXPECT_EQ(*root->packages[0]->name, "A") << c.name;
  }
}

TEST_F(DataContainerTest, ReloadReplacesTheRootOnlyWithOneThatLoaded) {
  WriteBuiltIn(HexToBytes(kSmallRoot));
  Root* first = Container::Data();
  ASSERT_NE(first, nullptr);
  // This raw pointer is read again after the swap below. That works only because a replaced root
  // is kept alive instead of being destroyed.
  Level* shown = first->packages[0]->levels[0].get();
  const std::vector<IContextHolder*> pool = ContextPool::list();

  // Six bytes still announce a package body of length 6 but hold only two bytes of it, so the
  // reload fails and must leave root and pool as they were.
  WriteBuiltIn(HexToBytes(kSmallRoot).substr(0, 6));
  EXPECT_FALSE(Container::Reload());
  EXPECT_EQ(Container::Data(), first);
  EXPECT_EQ(ContextPool::list(), pool);

  WriteBuiltIn(DataBuilder::Encode(*Testing::MakeSampleRoot(2, 2, 1)));
  EXPECT_TRUE(Container::Reload());
  Root* second = Container::Data();
  EXPECT_NE(second, first);
  EXPECT_EQ(second->packages.size(), 2u);
  EXPECT_EQ(ContextPool::list(), HoldersOf(*second));
  // A screen that still holds a level of the old root holds a live one.
  EXPECT_EQ(shown->num, 0);
  EXPECT_EQ(shown->boardCondition.moveCount, 40);
}

TEST_F(DataContainerTest, AfterASwapOnlyTheNewRootsHoldersSaveTheirRecords) {
  const std::string bytes = DataBuilder::Encode(*Testing::MakeSampleRoot(1, 2, 4));
  const std::string file = (dir / "download.bin").string();
  Write(file, bytes);
  WriteBuiltIn(bytes);
  // The second pass replaces the root that the first pass's reload installed, so both ways of
  // swapping roots go through the same checks.
  for (bool download : {false, true}) {
    SCOPED_TRACE(download ? "a downloaded file" : "a reload");
    Level* old = Container::Data()->packages[0]->levels[1].get();
    const std::string key = *old->key;
    old->record().starCount = 2;
    old->SaveContext();
    ASSERT_EQ(files->contexts[key], R"({"locked":true,"isClear":false,"isGainReward":false,"starCount":2,"bestScore":0})");

    ASSERT_TRUE(download ? Container::LoadBinaryFromFile(file) : Container::Reload());
    // The new root has its own holder under the same key, and from here on that holder is the one
    // allowed to write the record.
    Level* fresh = Container::Data()->packages[0]->levels[1].get();
    ASSERT_NE(fresh, old);
    fresh->record().starCount = 3;
    fresh->SaveContext();
    log.Clear();
    // The old holder's copy is older than the stored one: it must not overwrite it.
    old->record().bestScore = 10;
    old->SaveContext();
    // The stored text keeps the new holder's 3 stars and a best score of 0. Neither the old
    // holder's 2 stars nor its score of 10 gets through, and the refused save leaves a warning
    // that names the key.
    EXPECT_EQ(files->contexts[key], R"({"locked":true,"isClear":false,"isGainReward":false,"starCount":3,"bestScore":0})");
    EXPECT_EQ(log.Messages(engine::LogType::Warning),
              std::vector<std::string>{"ContextHolder record under \"" + key +
                                       "\" was not saved : its data root has been replaced"});
    files->contexts.clear();
  }
}

TEST_F(DataContainerTest, APostfixSelectsAnotherFileAndTextFolder) {
  EXPECT_EQ(Container::ResourceName(), "Data.Root.bin");
  EXPECT_EQ(Container::GetPostfix(), "");
  // One call changes the container's file name, the text sub-folder and the VantlogHelper prefix,
  // which gains a leading dot.
  Container::SetPostfix("b");
  EXPECT_EQ(Container::GetPostfix(), "b");
  EXPECT_EQ(Container::ResourceName(), "Data.Root.b.bin");
  EXPECT_EQ(Container::SaveBinaryPath(), (dir / "data/Data/Resources/Data.Root.b.bin.bytes").string());
  EXPECT_EQ(ResourceFileSystem::subPath(), "b");
  EXPECT_EQ(VantlogHelper::Prefix(), ".b");

  WriteBuiltIn(HexToBytes(kSmallRoot), "Data.Root.b.bin");
  ASSERT_NE(Container::Data(), nullptr);
  // The dot after "Data.Root" is written even when the postfix is empty, which is why other tests
  // expect "Data.Root. Binary Loading done".
  EXPECT_EQ(Infos(), (std::vector<std::string>{"DataContainer.SetPostfix : b", "Data.Root.b Binary Loading done - S"}));

  // Postfix and kept root outlive any single test, so the engine reset has to clear both or the
  // next test would look for the wrong file.
  engine::Engine::Reset();
  EXPECT_EQ(Container::GetPostfix(), "");
  EXPECT_EQ(Container::instance(), nullptr);
}

TEST_F(DataContainerTest, TheAuthoringSaveRoundTripsAFullRootThroughTheBinaryLoader) {
  auto root = Testing::MakeSampleRoot(2, 4, 3);
  // The sample is changed to hold edge values: a zero where the default is 40, the lowest 32-bit
  // integer, an empty name and an unset id.
  root->packages[0]->levels[1]->boardCondition.moveCount = 0;
  root->packages[0]->levels[2]->d = INT_MIN;
  root->packages[1]->name = "";
  root->weekendQuests[0].quests[0].rewardItems[0].id.reset();
  const std::string expected = Describe(*root);

  ASSERT_TRUE(Container::SaveBinary(root.get()));
  const fs::path file = dir / "data/Data/Resources/Data.Root.bin.bytes";
  std::ifstream in(file, std::ios::binary);
  // The save uses the AllIntegers form. If a move count of 0 were left out of the file, loading
  // would give the default of 40 instead.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), DataBuilder::Encode(*root, WireForm::AllIntegers));
  EXPECT_EQ(Infos(), (std::vector<std::string>{"Data.Root. Saving", file.string() + " Saving Done"}));

  // The save is what the resource lookup finds next ("Data.Root.bin" with ".bytes").
  const std::unique_ptr<Root> back = Container::LoadBinary();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(Describe(*back), expected);
  EXPECT_EQ(back->packages[0]->levels[1]->boardCondition.moveCount, 0);

  log.Clear();
  // A null root is refused before the "Saving" line is logged.
  EXPECT_FALSE(Container::SaveBinary(nullptr));
  EXPECT_TRUE(Infos().empty());
  // Without a data folder there is nowhere to save (and never the file system's root).
  ResourceFileSystem::SetDataPath("");
  EXPECT_FALSE(Container::SaveBinary(root.get()));
  EXPECT_EQ(log.Messages(engine::LogType::Error).back(), "DataContainer.SaveBinary : no data folder is set to save into");
  ResourceFileSystem::SetDataPath((dir / "data").string());
  // A postfix that contains path parts makes the save return false. The next check looks for a
  // stray file one folder up and for one saved with nothing between the dots.
  Container::SetPostfix("../x");
  EXPECT_FALSE(Container::SaveBinary(root.get()));
  EXPECT_FALSE(fs::exists(dir / "data/Data/Data.Root.bin.bytes") || fs::exists(dir / "data/Data/Resources/Data.Root..bin.bytes"));
}

TEST_F(DataContainerTest, ADownloadedFileReplacesTheRootOnlyWhenItDecodes) {
  WriteBuiltIn(HexToBytes(kSmallRoot));
  Root* first = Container::Data();
  const std::vector<IContextHolder*> pool = ContextPool::list();
  const std::string missing = (dir / "nowhere.bin").string();
  const std::string broken = (dir / "broken.bin").string();
  const std::string good = (dir / "good.bin").string();
  // Seven of the ten bytes remain. The body of length 6 starts at byte 4, so the message reports 3
  // bytes left.
  Write(broken, HexToBytes(kSmallRoot).substr(0, 7));
  Write(good, DataBuilder::Encode(*Testing::MakeSampleRoot(1, 3, 5)));

  log.Clear();
  EXPECT_FALSE(Container::LoadBinaryFromFile(missing));
  EXPECT_FALSE(Container::LoadBinaryFromFile(broken));
  // Two failed downloads in a row leave the kept root and its pool entries exactly as they were.
  EXPECT_EQ(Container::Data(), first);
  EXPECT_EQ(ContextPool::list(), pool);
  EXPECT_EQ(log.Messages(engine::LogType::Error),
            (std::vector<std::string>{missing + " : no such file",
                                      broken + " : length 6 runs past the end (3 bytes left) at byte 4"}));

  log.Clear();
  EXPECT_TRUE(Container::LoadBinaryFromFile(good));
  EXPECT_EQ(Infos(), (std::vector<std::string>{"start loading down loaded file : " + good, "File Exist : " + good,
                                               "Download Binary Loading done - S"}));
  ASSERT_NE(Container::Data(), first);
  EXPECT_EQ(Container::Data()->LevelCount(), 3u);
  EXPECT_EQ(ContextPool::list(), HoldersOf(*Container::Data()));

  // Rows the board cannot hold are refused with the level and the row named.
  const std::string deep = (dir / "deep.bin").string();
  // Rows count from 0, so 100 is the lowest row refused. Row 99, written to the same path further
  // down, is the highest one accepted.
  Write(deep, RootWithBubbleInRow(100));
  Root* held = Container::Data();
  const std::vector<IContextHolder*> heldPool = ContextPool::list();
  log.Clear();
  EXPECT_FALSE(Container::LoadBinaryFromFile(deep));
  EXPECT_EQ(Container::Data(), held);
  EXPECT_EQ(ContextPool::list(), heldPool);
  EXPECT_EQ(log.Messages(engine::LogType::Error),
            std::vector<std::string>{deep + " : package 0 (Episode1) level 1: bubble (2,100) is in row 100, past the "
                                            "100 rows of level data"});
  Write(deep, RootWithBubbleInRow(99));
  EXPECT_TRUE(Container::LoadBinaryFromFile(deep));
}

TEST_F(DataContainerTest, SavesAndLoadsTheTextFormWithRecordKeysFromWhereEachHolderStands) {
  auto root = Testing::MakeSampleRoot(2, 2, 9);
  // The keys are cleared or cut down to the bare level number so that the full keys checked after
  // the save can only come from Save itself.
  for (const auto& p : root->packages) {
    p->key.reset();
    for (const auto& l : p->levels) l->key = std::to_string(l->num);  // as a bare list write leaves them
  }
  Container::Save(root.get());
  // A linked text is written before the text that refers to it, so the root comes last. Its own
  // text then holds just the link names in place of the two lists.
  EXPECT_EQ(files->written,
            (std::vector<std::string>{"Episode1_package", "Episode2_package", "packages", "weekendQuests", "Data.Root"}));
  EXPECT_EQ(files->texts["Data.Root"],
            "{\n\t\"userdata\":{\n\t\t\"key\":\"userdata\"\n\t},\n\t\"packages\":\"packages\",\n"
            "\t\"weekendQuests\":\"weekendQuests\"\n}");
  EXPECT_EQ(*root->packages[1]->key, "packages.Episode2");
  EXPECT_EQ(*root->packages[1]->levels[1]->key, "packages.Episode2.levels.1");

  const std::unique_ptr<Root> back = Container::Load();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(Describe(*back), Describe(*root));
  // Loading the text form lists the new holders in the pool, although the root belongs to the
  // caller and the container does not keep it.
  EXPECT_EQ(ContextPool::list(), HoldersOf(*back));
  EXPECT_EQ(back->packages[1]->levels[0]->levelNumber, 2);
  EXPECT_EQ(Container::instance(), nullptr);  // the text form is not kept

  // A broken linked text is reported in that text; a missing root text gives an empty root.
  files->texts["Episode2_package"] = "[{\"num\":0},\n{\"num\":}]";
  log.Clear();
  EXPECT_EQ(Container::Load(), nullptr);
  EXPECT_EQ(log.Messages(engine::LogType::Error),
            std::vector<std::string>{"JsonDeserializationException : Expected a number but found an unexpected "
                                     "character  on Episode2_package.txt Line:2  Col:9"});
  EXPECT_EQ(Infos(), std::vector<std::string>{"Data.Root Loading done - S"});

  // A missing root text is handled more gently than a broken one: the result is an empty root and
  // a warning, not null and an error.
  files->texts.erase("Data.Root");
  log.Clear();
  const std::unique_ptr<Root> empty = Container::Load();
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->packages.empty());
  EXPECT_EQ(log.Messages(engine::LogType::Warning),
            std::vector<std::string>{"Could not find text \"Data.Root\" Data.Root.Load() Fail, Making empty one"});
}

TEST_F(DataContainerTest, TwoLevelsNeverShareOneBoardCondition) {
  // Two levels of one package, neither with a board condition in the file.
  WriteBuiltIn(HexToBytes("12 09 0a 01 41 92 03 00 92 03 00"));
  Root* root = Container::Data();
  ASSERT_NE(root, nullptr);
  Level& a = *root->packages[0]->levels[0];
  Level& b = *root->packages[0]->levels[1];
  // Both a plain number and a list are changed, because a default shared between levels would show
  // through either of them.
  a.boardCondition.moveCount = 12;
  a.boardCondition.color.push_back(3);
  EXPECT_EQ(Describe(b.boardCondition), "{color:[] start:[] star:[] moves:40}");
}

TEST_F(DataContainerTest, StarTotalsCountPackagesUpToTheFirstLockedOne) {
  auto root = Testing::MakeSampleRoot(3, 2, 1);
  const bool locked[] = {false, true, false};
  const int stars[3][2] = {{2, 3}, {1, 1}, {3, 0}};
  for (int p = 0; p < 3; ++p) {
    files->contexts[*root->packages[p]->key] = locked[p] ? R"({"locked":true})" : R"({"locked":false})";
    for (int l = 0; l < 2; ++l)
      files->contexts[*root->packages[p]->levels[l]->key] = "{\"starCount\":" + std::to_string(stars[p][l]) + "}";
  }
  // Package 0 gives 2 + 3 = 5. Package 1 is locked and ends the count, so the 3 stars of package 2
  // are left out even though it is unlocked.
  EXPECT_EQ(root->StarCount(), 5);
  EXPECT_EQ(root->packages[2]->StarCount(), 3);

  // Stored counts are outside input: a sum past the 32-bit range stays at its top.
  files->contexts[*root->packages[2]->levels[0]->key] = R"({"starCount":2147483647})";
  // The counts above have already read this level's record, so the changed text has to be loaded
  // explicitly.
  root->packages[2]->levels[0]->LoadContext();
  EXPECT_EQ(root->packages[2]->StarCount(), INT_MAX);
}

}  // namespace

namespace {

// Adds no set-up of its own, so files are looked up where the base fixture points rather than in a
// temporary folder.
class BuiltInDataTest : public engine::testing::EngineTest {};

// The game's own set-up: the generated data file in the resources, the texts under resources/Data/text.
TEST_F(BuiltInDataTest, TheBuiltInFileHoldsWhatItsTextsSayKeyedByWhereEachHolderStands) {
  Root* built = Container::Data();
  ASSERT_NE(built, nullptr);
  const std::unique_ptr<Root> texts = Container::Load();
  ASSERT_NE(texts, nullptr);
  // The binary file and the texts are two copies of the same data. A change made to one without
  // regenerating the other shows up here.
  EXPECT_EQ(Describe(*built), Describe(*texts));

  std::vector<std::string> keys;
  built->ForEachHolder([&](const IContextHolder& h) { keys.push_back(h.GetKey().value_or("")); });
  ASSERT_GE(keys.size(), 3u);
  EXPECT_EQ(keys[0], "userdata");
  EXPECT_EQ(keys[1], "packages." + *built->packages[0]->name);
  EXPECT_EQ(keys[2], "packages." + *built->packages[0]->name + ".levels.0");
  // Records are stored by key, so two holders with equal keys would overwrite each other's record.
  // Unset keys were collected as empty strings, so two of those fail this check as well.
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
  EXPECT_GE(built->weekendQuests.size(), 3u);
}

}  // namespace
