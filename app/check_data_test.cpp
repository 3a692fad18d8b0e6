/*
 * Runs CheckDataFile on files written for the purpose and compares its result, its output and its
 * error text. Check hands it two temporary streams and reads them back as strings, so no process
 * is started. The sample data is encoded with the same DataBuilder that later decodes it, and the
 * tests remove what they wrote.
 */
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

struct Checked {
  int code;
  std::string out, err;
};

// Rewinds first because the stream stands at the end of what was written. It also closes the
// stream, which tmpfile then deletes, so f must not be used afterwards. c is an int so that EOF
// stays distinct from a byte of 0xff.
std::string ReadBack(std::FILE* f) {
  std::rewind(f);
  std::string text;
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  std::fclose(f);
  return text;
}

Checked Check(const std::string& path) {
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  int code = CheckDataFile(path, out, err);
  return {code, ReadBack(out), ReadBack(err)};
}

// What `gleamwhirl --check-data` says of each kind of file: one line, "<path>: <why>", and exit 1,
// unless the file holds levels the game can start on.
TEST(CheckData, SaysPlainlyWhatIsWrongWithTheFile) {
  const fs::path dir = fs::temp_directory_path() / ("gw-check-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  auto write = [&](const char* name, const std::string& bytes) {
    // The unnamed stream is destroyed at the end of this statement, so the file is flushed and
    // closed before its path is handed on.
    std::ofstream((dir / name).string(), std::ios::binary) << bytes;
    return (dir / name).string();
  };
  // Two packages of three levels each give the 6 levels expected below.
  const std::string good = write("good.bin", Data::DataBuilder::Encode(*Data::Testing::MakeSampleRoot(2, 3, 5)));
  // Encodes properly but has no package, so it gets past Decode and reaches the check on packages.
  auto noPackage = Data::Testing::MakeSampleRoot(1, 1, 5);
  noPackage->packages.clear();
  const std::string quests = write("quests.bin", Data::DataBuilder::Encode(*noPackage));
  const std::string empty = write("empty.bin", "");
  const std::string junk = write("junk.bin", "\xff\xff\xff\xff");
  const std::string missing = (dir / "missing.bin").string();

  struct Case {
    std::string path;
    int code;
    std::string out, err;  // err: its beginning
  };
  const Case cases[] = {
      {good, 0, good + ": 2 packages, 6 levels, 3 weekend quest sets\n", ""},
      {missing, 1, "", "gleamwhirl: " + missing + ": no such file\n"},
      {dir.string(), 1, "", "gleamwhirl: " + dir.string() + ": not a regular file\n"},
      {"/dev/null", 1, "", "gleamwhirl: /dev/null: not a regular file\n"},
      {empty, 1, "", "gleamwhirl: " + empty + ": empty data file\n"},
      {junk, 1, "", "gleamwhirl: " + junk + ": not a data file ("},
      {quests, 1, "", "gleamwhirl: " + quests + ": not a data file (it holds no level package)\n"},
  };
  for (const Case& c : cases) {
    Checked got = Check(c.path);
    EXPECT_EQ(got.code, c.code) << c.path;
    EXPECT_EQ(got.out, c.out) << c.path;
    // Only the beginning is compared, because the junk case ends in the decoder's own wording.
    EXPECT_EQ(got.err.substr(0, c.err.size()), c.err) << c.path << ": " << got.err;
    if (!got.err.empty()) {
      EXPECT_EQ(got.err.back(), '\n');
      // If the first newline is also the last character, the message is a single line.
      EXPECT_EQ(got.err.find('\n'), got.err.size() - 1) << "one line: " << got.err;
    }
  }
  fs::remove_all(dir);
}

// A data file the game could not play: the board cannot hold a bubble below the rows of level data.
TEST(CheckData, RefusesABubbleBelowTheRowsOfLevelDataNamingItsLevelAndRow) {
  const fs::path file = fs::temp_directory_path() / ("gw-check-rows-" + std::to_string(::getpid()) + ".bin");
  struct Case {
    int32_t row;
    int result;
    std::string out, err;
  };
  // Rows count from 0, so 99 is the last of the 100 and passes. The other value lies close to the
  // largest int32_t and must be refused with its number intact.
  const Case cases[] = {
      {99, 0, file.string() + ": 1 packages, 2 levels, 3 weekend quest sets\n", ""},
      {2147483600, 1, "",
       "gleamwhirl: " + file.string() +
           ": package 0 (Episode1) level 1: bubble (3,2147483600) is in row 2147483600, past the 100 rows of level "
           "data\n"},
  };
  for (const Case& c : cases) {
    // A fresh root for each case keeps an earlier bubble out of the next one. levels[1] is the
    // second level, which the message calls "level 1" because it counts from 0.
    auto root = Data::Testing::MakeSampleRoot(1, 2, 5);
    root->packages[0]->levels[1]->bubbles.push_back({3, c.row, 2, 0});
    // Opening the stream truncates the file, so both cases can share one path.
    std::ofstream(file, std::ios::binary) << Data::DataBuilder::Encode(*root);
    Checked got = Check(file.string());
    EXPECT_EQ(got.code, c.result) << c.row;
    EXPECT_EQ(got.out, c.out);
    EXPECT_EQ(got.err, c.err);
  }
  fs::remove(file);
}

}  // namespace
}  // namespace app
