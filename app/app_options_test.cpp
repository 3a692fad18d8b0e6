#include "app/app_options.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(AppOptions, ParsesKnownFlags) {
  auto r = ParseOptions({"--headless", "--frames", "60", "--data-dir", "/tmp/x", "--window", "480x720"});
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.frames, 60);
  EXPECT_EQ(r.options.dataDir, "/tmp/x");
  EXPECT_EQ(r.options.windowWidth, 480);
  EXPECT_EQ(r.options.windowHeight, 720);
}

TEST(AppOptions, RejectsBadInputWithAClearMessage) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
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
      {{"--frame-stats"}, "missing value for --frame-stats"},
      {{"--frame-stats", ""}, "--frame-stats needs a file name"},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseOptions(c.args).error, c.error) << c.args[0] << " " << c.args.back();
}

TEST(AppOptions, TheLargestWindowAndAnyPngNameAreTaken) {
  auto r = ParseOptions({"--window", "8192x8192", "--screenshot", "out/Shot.PNG", "--verbose"});
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.options.windowWidth, 8192);
  EXPECT_EQ(r.options.windowHeight, 8192);
  EXPECT_EQ(r.options.screenshot, "out/Shot.PNG");
  EXPECT_TRUE(r.options.verbose);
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
        "--automation", "--frame-stats", "--autoplay"})
    EXPECT_NE(help.find(flag), std::string::npos) << flag;
  EXPECT_NE(help.find("64 to 8192"), std::string::npos);
}

}  // namespace
}  // namespace app
