/*
 * Exercises text lookup and keyed records against real files in a temporary folder: SetUp writes
 * one text inside the sub-path b and one just outside it, and the tests then change the sub-path,
 * the data path and the resource roots. These settings are static, so a change made through the
 * class takes effect at the next Read of the same fs object. The tests rely on Engine::Reset to
 * return them to their empty defaults.
 */
#include "data/resource_file_system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/json/file_not_found_exception.h"
#include "data/json/json_file_system.h"
#include "engine/player_prefs.h"
#include "engine/resources.h"
#include "engine/test_support.h"

namespace {

using Data::ResourceFileSystem;
using JsonKit::Json::FileNotFoundException;

class ResourceFileSystemTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The test's own name is part of the folder name, so tests of this fixture that run at the
    // same time do not delete each other's files.
    root = std::filesystem::temp_directory_path() /
           ("gw_rfs_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root / "Data/text/b");
    // The unnamed stream is destroyed at the end of the statement, which closes the file, so the
    // text is on disk before a test reads it.
    std::ofstream(root / "Data/text/b/Forest_package.txt") << "[1]";
    // This file really exists one folder above b, so a refused "../secret" cannot be put down to a
    // missing file.
    std::ofstream(root / "Data/text/secret.txt") << "no";
    ResourceFileSystem::SetDataPath(root.string());
  }
  void TearDown() override {
    std::filesystem::remove_all(root);
    EngineTest::TearDown();
  }
  std::filesystem::path root;
  ResourceFileSystem fs;
};

TEST_F(ResourceFileSystemTest, ReadsTextsUnderTheSubPathAndRefusesNamesThatLeaveIt) {
  // With an empty sub-path the folder step is dropped altogether, with no double slash left
  // behind.
  EXPECT_EQ(ResourceFileSystem::TextName("Forest_package"), "Data/text/Forest_package.txt");
  ResourceFileSystem::SetSubPath("b");
  EXPECT_EQ(ResourceFileSystem::TextName("Forest_package"), "Data/text/b/Forest_package.txt");
  EXPECT_EQ(ResourceFileSystem::TextPath("Forest_package"), root.string() + "/Data/text/b/Forest_package.txt");
  EXPECT_EQ(fs.Read("Forest_package"), "[1]");
  fs.Write("Forest_package", "[2]");  // the game never writes texts
  EXPECT_EQ(fs.Read("Forest_package"), "[1]");

  // From Data/text/b both "../secret" and "a/../../secret" lead to the secret.txt made in SetUp;
  // the last name tries the same step with a backslash.
  for (const char* name : {"missing", "../secret", "/etc/hostname", "a/../../secret", "..\\secret"})
    EXPECT_THROW(fs.Read(name), FileNotFoundException) << name;
  // The sub-path is held to the same rule as the name: Data/text/../text/secret.txt is again the
  // existing file, yet it must be refused.
  ResourceFileSystem::SetSubPath("..");
  EXPECT_THROW(fs.Read("text/secret"), FileNotFoundException);

  engine::Engine::Reset();
  EXPECT_EQ(ResourceFileSystem::subPath(), "");
  EXPECT_EQ(ResourceFileSystem::dataPath(), "");
}

TEST_F(ResourceFileSystemTest, TheDataFolderIsReadBeforeTheShippedResources) {
  const std::filesystem::path shipped = root / "shipped";
  std::filesystem::create_directories(shipped / "Data/text/b");
  std::ofstream(shipped / "Data/text/b/Forest_package.txt") << "[shipped]";
  std::ofstream(shipped / "Data/text/b/Lake_package.txt") << "[lake]";
  engine::Resources::SetRoots({shipped.string()});
  ResourceFileSystem::SetSubPath("b");

  EXPECT_EQ(fs.Read("Forest_package"), "[1]");  // the edited copy in the data folder
  EXPECT_EQ(fs.Read("Lake_package"), "[lake]");
  // Forest_package.txt is still in the temporary folder, so getting the shipped text shows that an
  // empty data path turns that lookup off.
  ResourceFileSystem::SetDataPath("");  // none set: the shipped ones alone
  EXPECT_EQ(fs.Read("Forest_package"), "[shipped]");
  try {
    fs.Read("Hill_package");
    // Without this line the test would pass when Read returned normally, since the message is
    // compared only in the handler.
    ADD_FAILURE() << "a missing text was read";
  } catch (const FileNotFoundException& e) {
    // The message gives the name relative to a resource folder, sub-path included, and not the
    // full path of any one place searched.
    EXPECT_STREQ(e.what(), "Could not find file \"Data/text/b/Hill_package.txt\"");
  }
}

TEST_F(ResourceFileSystemTest, KeepsRecordsInThePlayerPrefsWithoutSaving) {
  JsonKit::Json::JsonFileSystem::SetFileSystem(std::make_shared<ResourceFileSystem>());
  EXPECT_EQ(JsonKit::Json::JsonFileSystem::LoadContext("packages.Forest"), "");
  JsonKit::Json::JsonFileSystem::SaveContext("packages.Forest", R"({"isClear":false,"locked":true})");
  EXPECT_EQ(engine::PlayerPrefs::GetString("packages.Forest"), R"({"isClear":false,"locked":true})");
  // SaveContext changes the preferences in memory only; the value can be read back at once, but
  // the changes are still pending.
  EXPECT_TRUE(engine::PlayerPrefs::HasUnsavedChanges());
  engine::Engine::Reset();
  EXPECT_FALSE(JsonKit::Json::JsonFileSystem::HasVaileFileSystem());
}

}  // namespace
