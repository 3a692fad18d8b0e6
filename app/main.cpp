// The game executable: parses the flags, checks a data file when asked, else opens the player's store
// and runs the game loop.

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "app/app_options.h"
#include "app/check_data.h"
#include "app/game_loop.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::ParseResult parsed = app::ParseOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "gleamwhirl: %s\n", parsed.error.c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(app::HelpText().c_str(), stdout);
    return 0;
  }
  if (parsed.options.checkData) return app::CheckDataFile(*parsed.options.checkData, stdout, stderr);
  return app::RunGame(parsed.options);
}
