#include "app/check_data.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/data_builder.h"
#include "data/root.h"
#include "data/testing/sample_data.h"

namespace app {
namespace {

namespace fs = std::filesystem;

std::string ReadBack(std::FILE* f) {
  std::rewind(f);
  std::string text;
  for (int ch; (ch = std::fgetc(f)) != EOF;) text.push_back(static_cast<char>(ch));
  return text;
}

// A data file the game could not play: the board cannot hold a bubble below the rows of level data.
TEST(CheckDataFile, RefusesABubbleBelowTheRowsOfLevelDataNamingItsLevelAndRow) {
  const fs::path file = fs::temp_directory_path() / ("gw-check-" + std::to_string(::getpid()) + ".bin");
  struct Case {
    int32_t row;
    int result;
    std::string out, err;
  };
  const Case cases[] = {
      {99, 0, file.string() + ": 1 packages, 2 levels, 3 weekend quest sets\n", ""},
      {2147483600, 1, "",
       "gleamwhirl: " + file.string() +
           ": package 0 (Episode1) level 1: bubble (3,2147483600) is in row 2147483600, past the 100 rows of level "
           "data\n"},
  };
  for (const Case& c : cases) {
    auto root = Data::Testing::MakeSampleRoot(1, 2, 5);
    root->packages[0]->levels[1]->bubbles.push_back({3, c.row, 2, 0});
    std::ofstream(file, std::ios::binary) << Data::DataBuilder::Encode(*root);
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    EXPECT_EQ(CheckDataFile(file.string(), out, err), c.result) << c.row;
    EXPECT_EQ(ReadBack(out), c.out);
    EXPECT_EQ(ReadBack(err), c.err);
    std::fclose(out);
    std::fclose(err);
  }
  fs::remove(file);
}

}  // namespace
}  // namespace app
