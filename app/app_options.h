#pragma once
// Command-line flags of the game executable.

#include <optional>
#include <string>
#include <vector>

#include "app/touch_script.h"

namespace app {

constexpr int kMinWindowSide = 64;
constexpr int kMaxWindowSide = 8192;

struct AppOptions {
  bool help = false;
  bool headless = false;
  std::optional<int> frames;        // run this many fixed-delta frames, then quit
  float frameDelta = 1.0f / 60.0f;  // the fixed delta of headless frames
  std::optional<std::string> dataDir;
  std::optional<int> windowWidth, windowHeight;
  std::optional<std::string> screenshot;
  std::optional<std::string> checkData;
  std::optional<std::string> frameStats;  // write the frame statistics here at quit
  bool verbose = false;     // echo the log's debug lines too
  bool automation = false;  // start the test-automation bridge
  // Its loopback port instead of the usual one (0: a free one the system picks); implies automation.
  std::optional<int> automationPort;
  std::vector<ScriptedTouch> touches;  // played into the run, frame by frame
  bool authoring = false;   // run as inside the authoring environment (developer shortcuts on)
  bool autoplay = false;    // shoot by itself whenever a level lets it
};

struct ParseResult {
  AppOptions options;
  std::string error;  // empty on success
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string HelpText();

}  // namespace app
