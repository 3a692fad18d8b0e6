/*
 * Checks ParseOptions from argument list to result, without starting the game. Successful cases
 * first assert that error is empty and then read the options, while the failing ones compare the
 * whole message, so rewording a message in the parser means updating the table here. The touch
 * cases also exercise TouchScript::Parse, whose messages come through ParseResult.error unchanged.
 * The last test ties the help text to the flags.
 */
#include "app/app_options.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(AppOptions, ParsesKnownFlags) {
  // Mixes flags that take a value with flags that do not, so a parser that failed to step over a
  // value would report "60" or "/tmp/x" as an unknown option.
  auto r = ParseOptions({"--headless", "--frames", "60", "--data-dir", "/tmp/x", "--window", "480x720", "--authoring"});
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.headless);
  EXPECT_TRUE(r.options.authoring);
  EXPECT_FALSE(ParseOptions({}).options.authoring);
  // Comparing an optional with a plain value is also false when the optional is empty, so these
  // lines check presence and value at once.
  EXPECT_EQ(r.options.frames, 60);
  EXPECT_EQ(r.options.dataDir, "/tmp/x");
  EXPECT_EQ(r.options.windowWidth, 480);
  EXPECT_EQ(r.options.windowHeight, 720);
}

// Shared start of the message for a malformed entry; the cases append the offending entry in
// quotes.
const std::string kBadTouch =
    "--touch needs entries like '120:down 320,700' (frame from 1: down, move or up at x,y pixels), not ";

TEST(AppOptions, RejectsBadInputWithAClearMessage) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // The numbers sit just outside the limits: 8193 and 63 around the window's 64 to 8192, 65536 and
  // -1 around the ports, and 0 for the delta, whose range excludes it. In "9:down 3,4; x" the
  // first entry is good, and the message quotes only the trimmed "x", not the whole script.
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus' (see --help)"},
      {{"--frames"}, "missing value for --frames"},
      {{"--frames", "ten"}, "--frames needs a whole number of 0 or more, not 'ten'"},
      {{"--frames", "-1"}, "--frames needs a whole number of 0 or more, not '-1'"},
      {{"--window", "640"}, "--window needs WIDTHxHEIGHT in pixels (64 to 8192 on each side), not '640'"},
      {{"--window", "8193x960"}, "--window needs WIDTHxHEIGHT in pixels (64 to 8192 on each side), not '8193x960'"},
      {{"--window", "640x63"}, "--window needs WIDTHxHEIGHT in pixels (64 to 8192 on each side), not '640x63'"},
      {{"--frame-delta", "0"}, "--frame-delta needs seconds in (0, 1], not '0'"},
      {{"--screenshot", "shot.jpg"}, "--screenshot needs a file name ending in .png, not 'shot.jpg'"},
      {{"--screenshot", "shot"}, "--screenshot needs a file name ending in .png, not 'shot'"},
      {{"--screenshot", ".png"}, "--screenshot needs a file name ending in .png, not '.png'"},
      {{"--automation-port"}, "missing value for --automation-port"},
      {{"--automation-port", "65536"}, "--automation-port needs a port from 0 to 65535, not '65536'"},
      {{"--automation-port", "-1"}, "--automation-port needs a port from 0 to 65535, not '-1'"},
      {{"--automation-port", "80a"}, "--automation-port needs a port from 0 to 65535, not '80a'"},
      {{"--touch", ""}, "--touch needs at least one entry like '120:down 320,700'"},
      {{"--touch", "0:down 1,2"}, kBadTouch + "'0:down 1,2'"},
      {{"--touch", "5:tap 1,2"}, kBadTouch + "'5:tap 1,2'"},
      {{"--touch", "5:up 1"}, kBadTouch + "'5:up 1'"},
      {{"--touch", "5:up -1,2"}, kBadTouch + "'5:up -1,2'"},
      {{"--touch", "9:down 3,4; x"}, kBadTouch + "'x'"},
      {{"--frame-stats"}, "missing value for --frame-stats"},
      {{"--frame-stats", ""}, "--frame-stats needs a file name"},
  };
  // The first and last arguments label a failure; for a case with one argument they are the same
  // string.
  for (const auto& c : cases) EXPECT_EQ(ParseOptions(c.args).error, c.error) << c.args[0] << " " << c.args.back();
}

// The upper window limit is inclusive, and the extension matches in any letter case while the
// stored name keeps its own.
TEST(AppOptions, TheLargestWindowAndAnyPngNameAreTaken) {
  auto r = ParseOptions({"--window", "8192x8192", "--screenshot", "out/Shot.PNG", "--verbose"});
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.options.windowWidth, 8192);
  EXPECT_EQ(r.options.windowHeight, 8192);
  EXPECT_EQ(r.options.screenshot, "out/Shot.PNG");
  EXPECT_TRUE(r.options.verbose);
}

TEST(AppOptions, AnAutomationPortStartsTheBridgeThere) {
  // Plain --automation leaves the port empty, so whoever starts the bridge can tell "no port
  // named" from port 0.
  EXPECT_FALSE(ParseOptions({"--automation"}).options.automationPort);
  for (int port : {0, 14814, 65535}) {
    auto r = ParseOptions({"--automation-port", std::to_string(port)});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.automation);
    EXPECT_EQ(r.options.automationPort, port);
  }
}

TEST(AppOptions, TouchesAreReadInFrameOrderAcrossFlags) {
  using K = ScriptedTouch::Kind;
  // The first script is out of order, has a space before one semicolon and ends in another.
  // Sorting gives frames 10, 20, 20, 30; the two touches on frame 20 stay in command-line order,
  // the Move from the first flag ahead of the Down from the second.
  auto r = ParseOptions({"--touch", "30:up 250.5,500; 10:down 320,700 ;20:move 250,500;", "--touch", "20:down 1,2"});
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.options.touches, (std::vector<ScriptedTouch>{{10, K::Down, 320, 700},
                                                           {20, K::Move, 250, 500},
                                                           {20, K::Down, 1, 2},
                                                           {30, K::Up, 250.5f, 500}}));
}

TEST(AppOptions, FrameStatisticsAndAutoplayAreOffUnlessAsked) {
  EXPECT_FALSE(ParseOptions({}).options.frameStats);
  EXPECT_FALSE(ParseOptions({}).options.autoplay);
  auto r = ParseOptions({"--frame-stats", "stats.txt", "--autoplay"});
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.options.frameStats, "stats.txt");
  EXPECT_TRUE(r.options.autoplay);
}

TEST(AppOptions, HelpListsEveryFlagThatWorks) {
  std::string help = HelpText();
  for (const char* flag :
       {"--help", "--headless", "--frames", "--data-dir", "--window", "--screenshot", "--check-data", "--verbose",
        "--automation", "--automation-port", "--touch", "--authoring", "--frame-stats", "--autoplay"})
    EXPECT_NE(help.find(flag), std::string::npos) << flag;
  // The help spells the range out by hand, so this literal has to follow kMinWindowSide and
  // kMaxWindowSide.
  EXPECT_NE(help.find("64 to 8192"), std::string::npos);
}

}  // namespace
}  // namespace app
