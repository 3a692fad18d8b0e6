/*
 * Checks the percentile arithmetic on small lists, the ring by recording more frames than it
 * holds, and the report by reading its text back. The checks on recorded frames rest on order,
 * counts and flags, not on how long a frame took.
 */
#include "app/frame_stats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace app {
namespace {

TEST(FrameStats, MeanAndNearestRankPercentile) {
  struct Case {
    std::vector<float> values;
    double percent, mean, percentile;
  };
  // The list is unsorted, so the order must come from Percentile. At 50 percent rank 2 gives 2,
  // not the midpoint 2.5; at 99 percent 3.96 rounds up to rank 4.
  const Case cases[] = {
      {{}, 99, 0, 0},
      {{5}, 99, 5, 5},
      {{4, 1, 3, 2}, 50, 2.5, 2},
      {{4, 1, 3, 2}, 99, 2.5, 4},
      {{4, 1, 3, 2}, 0, 2.5, 1},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(FrameStats::Mean(c.values), c.mean);
    EXPECT_DOUBLE_EQ(FrameStats::Percentile(c.values, c.percent), c.percentile) << c.percent;
  }
  // One slow frame in a hundred is the 99th percentile's; one in two hundred is not.
  std::vector<float> frames(100, 1.0f);
  // Among 100 values the 99th percentile is the 99th smallest. A single 9 sits at rank 100 and is
  // missed; two fill ranks 99 and 100.
  frames[37] = 9;
  EXPECT_DOUBLE_EQ(FrameStats::Percentile(frames, 99), 1);
  frames[38] = 9;
  EXPECT_DOUBLE_EQ(FrameStats::Percentile(frames, 99), 9);
}

TEST(FrameStats, RecordsTheFirstFrameAndTheFirstScreenOnceAndKeepsTheLatestFrames) {
  FrameStats stats;
  EXPECT_EQ(stats.firstFrameSeconds(), -1);
  stats.BeginFrame();
  stats.EndFrame(true, false);
  const double first = stats.firstFrameSeconds();
  EXPECT_GE(first, 0);
  EXPECT_EQ(stats.firstScreenSeconds(), -1);
  stats.BeginFrame();
  stats.EndFrame(false, true);
  const double screen = stats.firstScreenSeconds();
  EXPECT_GE(screen, first);
  stats.BeginFrame();
  stats.EndFrame(false, true);
  EXPECT_EQ(stats.firstFrameSeconds(), first);
  EXPECT_EQ(stats.firstScreenSeconds(), screen);

  // These frames push out the three recorded above. The last has an odd index, so it is marked
  // unchanged.
  for (size_t i = 0; i < FrameStats::kCapacity; ++i) {
    stats.BeginFrame();
    stats.EndFrame(i % 2 == 0, true);
  }
  const std::vector<FrameStats::Sample> kept = stats.Samples();
  ASSERT_EQ(kept.size(), FrameStats::kCapacity);
  EXPECT_EQ(stats.frames(), static_cast<int64_t>(FrameStats::kCapacity) + 3);
  EXPECT_TRUE(kept.front().changed);  // the oldest kept is the first of the loop's frames
  EXPECT_FALSE(kept.back().changed);
  // Slots 0 to 2 now hold the newest frames, so reading the ring from slot 0 would break this
  // order.
  for (size_t i = 1; i < kept.size(); ++i) ASSERT_LE(kept[i - 1].since, kept[i].since);
}

TEST(FrameStats, TheReportIsASummaryThenOneLinePerFrame) {
  FrameStats stats;
  for (int i = 0; i < 3; ++i) {
    stats.BeginFrame();
    stats.EndFrame(i == 0, true);
  }
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  // The numbers are presented, kept and inPart. An inPart of 0 is still printed; only a negative
  // one leaves its line out.
  stats.Write(f, {"window", "software", 1, 2, 0});
  std::rewind(f);
  std::string text;
  char buf[512];
  while (size_t n = std::fread(buf, 1, sizeof buf, f)) text.append(buf, n);
  std::fclose(f);
  for (const char* line : {"\nmode: window\n", "\nrenderer: software\n", "\nframes: 3\n", "\nframes_changed: 1\n",
                           "\nframes_presented: 1\nframes_kept: 2\nframes_redrawn_in_part: 0\n", "\n# since_launch_s cpu_ms work_ms changed\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
  // The first "changed" directly followed by a newline ends the column heading, as
  // "frames_changed" is followed by a colon. The 8 skips that word and its newline.
  const std::string frames = text.substr(text.find("changed\n") + 8);
  EXPECT_EQ(std::count(frames.begin(), frames.end(), '\n'), 3);
  EXPECT_EQ(frames.substr(frames.size() - 3), " 0\n");  // the last frame did not change

  std::string error;
  EXPECT_FALSE(stats.Write("/nonexistent-dir/stats.txt", {}, &error));
  EXPECT_EQ(error, "cannot write '/nonexistent-dir/stats.txt'");
}

}  // namespace
}  // namespace app
