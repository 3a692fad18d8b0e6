#include "engine/player_prefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/log.h"
#include "engine/test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PlayerPrefsTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    dir = fs::temp_directory_path() / ("gw-prefs-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = (dir / "prefs.sqlite").string();
  }
  void TearDown() override {
    PlayerPrefs::CloseWithoutSaving();
    fs::remove_all(dir);
    EngineTest::TearDown();
  }
  fs::path dir;
  std::string path;
};

TEST_F(PlayerPrefsTest, ValuesSurviveCloseAndReopenExactly) {
  ASSERT_TRUE(PlayerPrefs::Open(path));
  PlayerPrefs::SetInt("Profile.userLv", 1024);
  PlayerPrefs::SetInt("min", INT32_MIN);
  PlayerPrefs::SetFloat("Sound.volumeBGM", 0.1f);
  PlayerPrefs::SetString("wallet_inventory", std::string("[\"coin\",200]\0tail", 17));
  PlayerPrefs::SetString("gone", "x");
  PlayerPrefs::DeleteKey("gone");
  PlayerPrefs::Close();

  ASSERT_TRUE(PlayerPrefs::Open(path));
  EXPECT_EQ(PlayerPrefs::GetInt("Profile.userLv"), 1024);
  EXPECT_EQ(PlayerPrefs::GetInt("min"), INT32_MIN);
  EXPECT_EQ(PlayerPrefs::GetFloat("Sound.volumeBGM"), 0.1f);
  EXPECT_EQ(PlayerPrefs::GetString("wallet_inventory"), std::string("[\"coin\",200]\0tail", 17));
  EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
}

TEST_F(PlayerPrefsTest, AKillBeforeSaveLosesOnlyTheUnsavedWrites) {
  ASSERT_TRUE(PlayerPrefs::Open(path));
  PlayerPrefs::SetInt("saved", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::SetInt("saved", 2);
  PlayerPrefs::SetInt("unsaved", 3);
  PlayerPrefs::CloseWithoutSaving();  // the process dies here

  ASSERT_TRUE(PlayerPrefs::Open(path));
  EXPECT_EQ(PlayerPrefs::GetInt("saved"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}

TEST_F(PlayerPrefsTest, ATypeMismatchReadsTheDefault) {
  PlayerPrefs::SetString("k", "text");
  EXPECT_EQ(PlayerPrefs::GetInt("k", -5), -5);
  EXPECT_EQ(PlayerPrefs::GetFloat("k", 2.5f), 2.5f);
  PlayerPrefs::SetInt("k", 3);
  EXPECT_EQ(PlayerPrefs::GetString("k", "def"), "def");
  EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
}

TEST_F(PlayerPrefsTest, DeleteAllIsCommittedBySave) {
  ASSERT_TRUE(PlayerPrefs::Open(path));
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::Save();
  PlayerPrefs::DeleteAll();
  PlayerPrefs::SetInt("b", 2);
  PlayerPrefs::Close();
  ASSERT_TRUE(PlayerPrefs::Open(path));
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
}

TEST_F(PlayerPrefsTest, ACorruptStoreIsMovedAsideNeverOverwritten) {
  const std::string junk = "this is not a database, but it is somebody's file";
  std::ofstream(path, std::ios::binary) << junk;
  LogCapture logs;
  ASSERT_TRUE(PlayerPrefs::Open(path));
  EXPECT_EQ(logs.Count(LogType::Error), 1);
  EXPECT_TRUE(logs.Contains(LogType::Error, "moved aside"));
  PlayerPrefs::SetInt("fresh", 1);
  PlayerPrefs::Close();

  int asides = 0;
  for (const auto& e : fs::directory_iterator(dir)) {
    if (e.path().filename().string().rfind("prefs.sqlite.corrupt-", 0) != 0) continue;
    ++asides;
    std::ifstream in(e.path(), std::ios::binary);
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, junk);
  }
  EXPECT_EQ(asides, 1);
  ASSERT_TRUE(PlayerPrefs::Open(path));
  EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
}

TEST_F(PlayerPrefsTest, KeysAreDataNotSql) {
  ASSERT_TRUE(PlayerPrefs::Open(path));
  const std::string key = "x'); DROP TABLE prefs; --";
  PlayerPrefs::SetString(key, "v");
  PlayerPrefs::Close();
  ASSERT_TRUE(PlayerPrefs::Open(path));
  EXPECT_EQ(PlayerPrefs::GetString(key), "v");
}

}  // namespace
}  // namespace engine
