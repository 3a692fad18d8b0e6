/*
 * Plays small boards from start to end with the real player and checks the reported result rather
 * than single shots. MakeLevel turns board text into a level whose bubbles, moves and colours the
 * test chooses, while the star scores and the level number stay fixed.
 */
#include "tools/autoplay/level_player.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "data/level.h"
#include "puzzle/board_text.h"

namespace {

std::unique_ptr<Data::Level> MakeLevel(std::string_view rows, int32_t moves, std::vector<int32_t> colours) {
  auto level = std::make_unique<Data::Level>();
  level->bubbles = BoardText::Parse(rows);
  level->boardCondition.moveCount = moves;
  level->boardCondition.color = std::move(colours);
  level->boardCondition.starScore = {100, 200, 300};
  // Number 30 is level 31 counted from 1, past the highest booster threshold of 18, so the player
  // unlocks all four boosters.
  level->levelNumber = 30;
  return level;
}

TEST(LevelPlayerTest, ClearsAnEasyLevelWithinItsMoves) {
  const auto level = MakeLevel("R R R G G G B B B R R\n R G G B B R R G G B", 20, {0, 1, 2});
  const PlayResult r = LevelPlayer(1).Play(*level, "Test");
  EXPECT_TRUE(r.cleared) << r.note;
  EXPECT_GT(r.moves, 0);
  EXPECT_LE(r.moves, 20);
  EXPECT_GT(r.score, 0);
  EXPECT_GE(r.stars, 1);
  EXPECT_EQ(r.mustClearLeft, 0);
}

TEST(LevelPlayerTest, ReportsALevelItCannotClearInItsMoves) {
  const auto level = MakeLevel("R G B O P S R G B O P\n S R G B O P S R G B", 2, {0, 1, 2, 3, 4, 5});
  const PlayResult r = LevelPlayer(1).Play(*level, "Test");
  EXPECT_FALSE(r.cleared);
  EXPECT_EQ(r.moves, 2);
  EXPECT_EQ(r.note, "out of moves");
  EXPECT_GT(r.mustClearLeft, 0);
}

TEST(LevelPlayerTest, TheSameSeedPlaysTheSameGame) {
  const auto level = MakeLevel("R G B O R G B O R G B\n O R G B O R G B O R\nR R G G B B O O R R G", 40, {0, 1, 2, 3});
  auto play = [&](uint32_t seed) {
    const PlayResult r = LevelPlayer(seed).Play(*level, "Test");
    return std::make_tuple(r.cleared, r.moves, r.score, r.frames);
  };
  // The frame count is part of the tuple, so even a difference in timing fails here.
  EXPECT_EQ(play(7), play(7));
}

}  // namespace
