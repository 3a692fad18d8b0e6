#pragma once
// Plays one level headless through the game's own level controller, as a player would: a fresh world
// per level with the play screen's area and controller, the level loaded and started, and then, each
// time the launcher is ready, one shot chosen by the aim search (swapping first when that is better)
// and released through the controller. The world steps at a fixed 60 frames a second and the game's
// random draws start from the seed, so a level and a seed always play the same.

#include <cstdint>
#include <cstdio>
#include <string>

namespace Data {
class Level;
}

struct PlayResult {
  int32_t levelNumber = 0;  // from 0, over all packages
  std::string package;
  int32_t index = 0;        // within its package
  bool cleared = false;
  int32_t moves = 0;        // shots that landed
  int32_t budget = 0;       // the level's moves
  int32_t left = 0;         // moves left at the end (Plus and Minus bubbles change them too)
  int32_t score = 0;
  int32_t stars = 0;
  int32_t mustClearLeft = 0;  // bubbles left that keep the level from a clear
  int64_t frames = 0;
  double milliseconds = 0;
  std::string note;  // why a level ended without a clear or a failure, when it did
};

class LevelPlayer {
 public:
  static constexpr float kDt = 1.0f / 60.0f;
  static constexpr int kStartFrames = 600;     // the start slide ends well within this
  static constexpr int kTurnFrames = 60 * 60;  // a turn that runs longer has stalled

  // With `trace`, one line per shot goes there: the aim, the swap, the landing cell, what the search
  // expected and what the board holds once the turn is over.
  explicit LevelPlayer(uint32_t seed, std::FILE* trace = nullptr) : seed_(seed), trace_(trace) {}

  PlayResult Play(Data::Level& level, const std::string& package);

 private:
  uint32_t seed_;
  std::FILE* trace_;
};
