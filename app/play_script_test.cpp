// tools/play.sh, run from another directory: the game gets the caller's relative paths as the caller
// meant them. The install and build steps are stubbed; the game is the one this build made.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace app {
namespace {

namespace fs = std::filesystem;

// Creates the parent directories itself, so callers may name paths in folders that do not exist
// yet. The stream is a temporary, closed at the end of its statement, so the text is on disk
// before the execute bits are set and the script is run.
void WriteScript(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << "#!/bin/sh\n" << text << "\n";
  fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec);
}

TEST(PlayScript, RelativePathsInItsArgumentsAreTheCallersOwn) {
  // The process id keeps test processes running at the same time apart; the removal clears what a
  // run that stopped early may have left under the same id.
  const fs::path root = fs::temp_directory_path() / ("gw-play-" + std::to_string(::getpid()));
  fs::remove_all(root);
  const fs::path tree = root / "tree", caller = root / "caller", bin = root / "bin";
  fs::create_directories(tree / "tools");
  fs::copy_file(fs::path(GW_SOURCE_DIR) / "tools/play.sh", tree / "tools/play.sh");
  WriteScript(tree / "tools/install-deps.sh", "exit 0");
  WriteScript(bin / "cmake", "exit 0");
  // Quoting "$@" hands the arguments on unsplit, and exec makes the game's exit status the
  // script's own.
  WriteScript(tree / "build/release/app/gleamwhirl", std::string("exec '") + GLEAMWHIRL_EXE + "' \"$@\"");
  fs::create_directories(caller);
  fs::copy_file(fs::path(GW_GENERATED_RESOURCE_DIR) / "Data.Root.bin", caller / "data.bin");

  // The stub directory comes first in PATH, so its cmake is found before an installed one.
  const std::string play = "cd '" + caller.string() + "' && PATH='" + bin.string() + "':\"$PATH\" bash ../tree/tools/play.sh ";
  const std::string log = (root / "out.txt").string();
  EXPECT_EQ(std::system((play + "--check-data data.bin >'" + log + "' 2>&1").c_str()), 0);
  std::ifstream in(log);
  std::string out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(out.find("data.bin: 33 packages, 660 levels"), std::string::npos) << out;

  // The log path is absolute, so the cd does not move it, and the redirection overwrites the first
  // run's output.
  EXPECT_EQ(std::system((play + "--headless --frames 2 --screenshot shot.png --data-dir saves >'" + log + "' 2>&1").c_str()),
            0);
  EXPECT_TRUE(fs::is_regular_file(caller / "shot.png"));
  EXPECT_TRUE(fs::is_regular_file(caller / "saves/prefs.sqlite"));
  fs::remove_all(root);
}

}  // namespace
}  // namespace app
