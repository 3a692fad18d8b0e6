/*
 * Checks DataFolders::Find against real folder trees, then saves and reloads data through the
 * folders that Use installs. The fixture gives each test its own temporary directory and resets
 * the engine on both sides of the test.
 */
#include "app/data_folders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/data_builder.h"
#include "data/data_container.h"
#include "data/json/json_file_system.h"
#include "data/root.h"
#include "data/testing/sample_data.h"
#include "engine/engine.h"
#include "engine/resources.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using Container = Data::DataContainer<Data::Root>;

class DataFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    // The process id and the test name keep tests that run at the same time out of each other's
    // folders.
    dir = fs::temp_directory_path() /
          ("gw-folders-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    engine::Engine::Reset();
    fs::remove_all(dir);
  }
  void Write(const fs::path& path, const std::string& bytes) {
    // An ofstream does not create missing folders. The temporary stream closes at the end of its
    // statement, so the bytes are written out before the test reads them.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::string At(const std::string& relative) const { return (dir / relative).string(); }

  fs::path dir;
};

TEST_F(DataFoldersTest, ShippedResourcesComeFromBesideTheGameOrItsShareFolderBeforeTheDeveloperTrees) {
  for (const char* folder : {"portable/resources", "usr/bin", "usr/share/gleamwhirl", "bare/bin", "tree/build"})
    fs::create_directories(dir / folder);
  // "tree/gone" is never created, so its absence from the third case's result shows that missing
  // trees are dropped.
  const std::vector<std::string> trees{At("tree/build"), At("tree/gone")};
  struct Case {
    const char* executable;
    std::vector<std::string> shipped;
  };
  // The executables themselves are not created, as Find uses only their parent folder.
  // "tree/build" exists in all three cases, so the first two also show that a shipped folder keeps
  // the trees out.
  const Case cases[] = {
      {"portable/gleamwhirl", {At("portable/resources")}},
      {"usr/bin/gleamwhirl", {At("usr/share/gleamwhirl")}},
      {"bare/bin/gleamwhirl", {At("tree/build")}},  // never installed: the trees it was built from that exist
  };
  for (const Case& c : cases) {
    const DataFolders folders = DataFolders::Find(dir / c.executable, At("player"), trees);
    std::vector<std::string> expected{At("player/Data/Resources")};
    expected.insert(expected.end(), c.shipped.begin(), c.shipped.end());
    EXPECT_EQ(folders.resources, expected) << c.executable;
    EXPECT_EQ(folders.dataPath, At("player")) << c.executable;
  }
}

// The level editor's save lands in the player's data folder and is what the game reads next; its level
// texts likewise come before the shipped ones.
TEST_F(DataFoldersTest, WhatTheEditorSavesIsReadBeforeWhatWasShipped) {
  const std::string shipped = At("usr/share/gleamwhirl");
  Write(dir / "usr/share/gleamwhirl/Data.Root.bin", Data::DataBuilder::Encode(*Data::Testing::MakeSampleRoot(1, 2, 1)));
  Write(dir / "usr/share/gleamwhirl/Data/text/Data.Root.txt", "{\"shipped\":1}");
  Write(dir / "usr/share/gleamwhirl/Data/text/packages.txt", "[]");
  fs::create_directories(dir / "usr/bin");
  DataFolders::Find(dir / "usr/bin/gleamwhirl", At("player"), {}).Use();
  EXPECT_EQ(engine::Resources::Roots(), (std::vector<std::string>{At("player/Data/Resources"), shipped}));

  Data::Root* root = Container::Data();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->LevelCount(), 2u);
  // The level count tells the two files apart: 2 comes from the shipped one, 1 from the saved one.
  root->packages[0]->levels.pop_back();  // an edit
  ASSERT_TRUE(Container::SaveBinary(root));
  EXPECT_TRUE(fs::is_regular_file(dir / "player/Data/Resources/Data.Root.bin.bytes"));
  EXPECT_FALSE(fs::exists(dir / "usr/share/gleamwhirl/Data/Resources"));  // the shipped folder is left alone
  // The object in memory already has the edit, so only a reload shows that the saved file is the
  // one found.
  ASSERT_TRUE(Container::Reload());
  EXPECT_EQ(Container::Data()->LevelCount(), 1u);

  // No player text exists yet, so the read falls through to the shipped one. After the write below
  // the same name gives the player's text, while "packages" still comes from the shipped folder:
  // the choice is made for each file, not for a whole folder.
  EXPECT_EQ(JsonKit::Json::JsonFileSystem::Read("Data.Root"), "{\"shipped\":1}");
  Write(dir / "player/Data/text/Data.Root.txt", "{\"edited\":1}");
  EXPECT_EQ(JsonKit::Json::JsonFileSystem::Read("Data.Root"), "{\"edited\":1}");
  EXPECT_EQ(JsonKit::Json::JsonFileSystem::Read("packages"), "[]");
}

}  // namespace
}  // namespace app
