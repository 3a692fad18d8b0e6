/*
 * Runs ChooseDataPath over a table of inputs and compares path and note word for word. The values
 * are passed as arguments, so the process's real environment plays no part.
 */
#include "engine/application.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace engine {
namespace {

// Where player data goes without --data-dir: the XDG rules, and never a silent guess.
TEST(Application, TheDataPathFollowsTheXdgRulesAndSaysWhenItCannot) {
  // The account's home must be a real directory to be accepted, so the temporary folder stands in
  // for it; XDG_DATA_HOME and HOME are judged by their text alone. The string must outlive the
  // table, which holds its c_str().
  const std::string account = std::filesystem::temp_directory_path().string();  // a home that exists
  struct Case {
    // Null stands for a variable that is not set, "" for one set to nothing; the rows expect the
    // same result for both.
    const char *xdg, *home, *accountHome;
    std::string path, note;
  };
  const Case cases[] = {
      {"/data", "/home/ann", "/home/ann", "/data/gleamwhirl", ""},
      {nullptr, "/home/ann", "/home/ann", "/home/ann/.local/share/gleamwhirl", ""},
      {"", "/home/ann", "/home/ann", "/home/ann/.local/share/gleamwhirl", ""},
      {"data", "/home/ann", "/home/ann", "/home/ann/.local/share/gleamwhirl",
       "XDG_DATA_HOME ('data') is not an absolute path and is ignored; player data goes to "
       "'/home/ann/.local/share/gleamwhirl'"},
      {nullptr, nullptr, account.c_str(), account + "/.local/share/gleamwhirl",
       "HOME is not set; player data goes to '" + account + "/.local/share/gleamwhirl', under the account's home "
       "directory"},
      {"data", "home", account.c_str(), account + "/.local/share/gleamwhirl",
       "XDG_DATA_HOME ('data') is not an absolute path and is ignored; HOME ('home') is not an absolute path; player "
       "data goes to '" + account + "/.local/share/gleamwhirl', under the account's home directory"},
      {nullptr, nullptr, "/nonexistent", "",
       "HOME is not set and the account has no home directory, so there is no place for player data: start the "
       "game with --data-dir DIR"},
      {nullptr, "", "", "",
       "HOME is not set and the account has no home directory, so there is no place for player data: start the "
       "game with --data-dir DIR"},
  };
  for (const Case& c : cases) {
    Application::DataPathChoice got = Application::ChooseDataPath(c.xdg, c.home, c.accountHome);
    // Streaming a null char pointer is not allowed, so "-" is printed for it.
    EXPECT_EQ(got.path, c.path) << (c.xdg ? c.xdg : "-") << " " << (c.home ? c.home : "-");
    EXPECT_EQ(got.note, c.note) << (c.xdg ? c.xdg : "-") << " " << (c.home ? c.home : "-");
  }
}

}  // namespace
}  // namespace engine
