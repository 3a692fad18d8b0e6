#pragma once
// What the automatic player found over a set of levels, for a level author: one row per level (the
// result, moves used of the budget, score, stars, time), one line per package, a summary, the ten
// hardest levels (those it
// did not clear first, then the ones that needed the largest share of their moves), and a
// tab-separated table that the level generator reads to fit moves and stars.

#include <cstdio>
#include <string>
#include <vector>

#include "tools/autoplay/level_player.h"

class AutoplayReport {
 public:
  static constexpr size_t kHardest = 10;

  explicit AutoplayReport(std::vector<PlayResult> results);

  void PrintTable(std::FILE* out) const;
  void PrintSummary(std::FILE* out) const;
  void PrintHardest(std::FILE* out) const;
  // The difficulty curve: per package the levels cleared, the mean share of moves used and its
  // hardest level.
  void PrintPackages(std::FILE* out) const;
  // Header "level package index cleared moves budget left score stars ms", level numbers from 1.
  bool WriteTsv(const std::string& path) const;
  size_t NotCleared() const;

  // One result as a line without tabs or line breaks in its note, and back (the workers' hand-over).
  static std::string Encode(const PlayResult& r);
  static bool Decode(const std::string& line, PlayResult& r);

 private:
  static void PrintRow(std::FILE* out, const PlayResult& r);
  std::vector<PlayResult> results_;  // in level order
};
