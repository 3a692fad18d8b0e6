/*
 * Checks the loader against real files in a temporary directory that is made before each test and
 * removed after it. One test encodes a sample and reads it back to see the numbering; the other
 * feeds the loader paths that must fail and looks for the reason in the error.
 */
#include "tools/autoplay/autoplay_data.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/data_builder.h"
#include "data/root.h"
#include "data/testing/sample_data.h"

namespace {

class AutoplayDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's files.
    dir_ = std::filesystem::temp_directory_path() / ("gw-autoplay-data-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  std::filesystem::path dir_;
};

TEST_F(AutoplayDataTest, LoadsADataFileWithItsLevelsNumberedOverAllPackages) {
  const std::string path = Write("data.bin", Data::DataBuilder::Encode(*Data::Testing::MakeSampleRoot(2, 3, 11)));
  std::string error;
  const auto root = AutoplayData::Load(path, error);
  ASSERT_TRUE(root) << error;
  ASSERT_EQ(root->packages.size(), 2u);
  // Numbers start at 0: the first package holds 0 to 2, so the third level of the second is 5.
  EXPECT_EQ(root->packages[1]->levels[2]->levelNumber, 5);
}

TEST_F(AutoplayDataTest, SaysWhyAFileCannotBePlayed) {
  struct Row {
    std::string path, why;
  };
  const Row rows[] = {
      {(dir_ / "missing.bin").string(), "missing.bin : no such file"},
      {dir_.string(), " : no such file"},
      {Write("text.bin", "\xff\xff\xff\xff not a data file"), "text.bin is not a data file: "},
  };
  for (const Row& row : rows) {
    std::string error;
    EXPECT_EQ(AutoplayData::Load(row.path, error), nullptr) << row.path;
    EXPECT_NE(error.find(row.why), std::string::npos) << error;
  }
}

}  // namespace
