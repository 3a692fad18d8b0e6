/*
 * Converts between bytes and hex text, flattens data objects into one line, and builds random but
 * repeatable roots. Describe works from the top down: the root's version calls the level's, which
 * calls the board condition's, so a difference in any printed field shows up in the root's line.
 * Derived values such as a package's index and a level's levelNumber are not printed.
 * MakeSampleRoot sets those last, through NumberLevels.
 */
#pragma once
// Test and benchmark helpers for the data model: seeded sample roots in the game's shape, a canonical
// one-line description of a root or level (so a whole decoded object is compared in one assertion),
// and hexadecimal byte fixtures.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "data/root.h"

namespace Data::Testing {

// Characters that are not hex digits are skipped, so fixtures may be spaced freely: "0a 1F" gives
// the two bytes 0x0a and 0x1f. A last digit without a partner adds no byte.
inline std::string HexToBytes(std::string_view hex) {
  std::string bytes;
  // Holds the first digit of a pair until the second arrives; -1 means that none is waiting.
  int high = -1;
  for (char ch : hex) {
    int v = ch >= '0' && ch <= '9' ? ch - '0' : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10 : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10 : -1;
    if (v < 0) continue;
    if (high < 0) {
      high = v;
    } else {
      bytes.push_back(static_cast<char>(high * 16 + v));
      high = -1;
    }
  }
  return bytes;
}

inline std::string BytesToHex(std::string_view bytes) {
  std::string hex;
  // Room for a space, two digits and the terminating zero.
  char buf[4];
  // Taken as unsigned char because a negative char would be widened with its sign and print 0x80
  // as ffffff80.
  for (unsigned char b : bytes) {
    std::snprintf(buf, sizeof buf, hex.empty() ? "%02x" : " %02x", b);
    hex += buf;
  }
  return hex;
}

namespace detail {
inline std::string Ints(const std::vector<int32_t>& v) {
  std::string s = "[";
  for (size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + std::to_string(v[i]);
  return s + "]";
}
// An unset text prints as a bare dash and an empty one as a pair of quotes, so the two never
// compare equal.
inline std::string Text(const std::optional<std::string>& t) { return t ? "\"" + *t + "\"" : "-"; }
}  // namespace detail

inline std::string Describe(const BoardCondition& b) {
  return "{color:" + detail::Ints(b.color) + " start:" + detail::Ints(b.startColor) +
         " star:" + detail::Ints(b.starScore) + " moves:" + std::to_string(b.moveCount) + "}";
}

inline std::string Describe(const Level& l) {
  std::string s = "{key:" + detail::Text(l.key) + " num:" + std::to_string(l.num) + " d:" + std::to_string(l.d) +
                  " bubbles:[";
  for (size_t i = 0; i < l.bubbles.size(); ++i) {
    const Bubble& b = l.bubbles[i];
    s += (i ? " (" : "(") + std::to_string(b.x) + "," + std::to_string(b.y) + "," + std::to_string(b.c) + "," +
         std::to_string(b.t) + ")";
  }
  return s + "] bc:" + Describe(l.boardCondition) + "}";
}

// Packages and levels are dereferenced unchecked and must not be null; only userdata may be. A
// root with an unset key and empty lists gives {userdata:- packages:[] quests:[]}.
inline std::string Describe(const Root& r) {
  std::string s = "{userdata:" + (r.userdata ? detail::Text(r.userdata->key) : std::string("none")) + " packages:[";
  for (size_t p = 0; p < r.packages.size(); ++p) {
    const Package& pkg = *r.packages[p];
    // The std::string is needed because two character pointers cannot be added together.
    s += (p ? " {" : "{") + std::string("name:") + detail::Text(pkg.name) + " key:" + detail::Text(pkg.key) +
         " levels:[";
    for (size_t l = 0; l < pkg.levels.size(); ++l) s += (l ? " " : "") + Describe(*pkg.levels[l]);
    s += "]}";
  }
  s += "] quests:[";
  for (size_t q = 0; q < r.weekendQuests.size(); ++q) {
    const WeekendQuests& set = r.weekendQuests[q];
    s += (q ? " {" : "{") + std::string("index:") + std::to_string(set.index) + " name:" + detail::Text(set.name) +
         " collect:[";
    for (size_t c = 0; c < set.collectBlocks.size(); ++c)
      s += (c ? " " : "") + std::to_string(set.collectBlocks[c].blockNumber) + "/" +
           std::to_string(set.collectBlocks[c].color);
    s += "] stages:[";
    for (size_t k = 0; k < set.quests.size(); ++k) {
      const WeekendQuest& stage = set.quests[k];
      // Reads as index, the letter x, then quantity: stage 0 asking for 30 starts with 0x30, which
      // is not a hex number.
      s += (k ? " " : "") + std::to_string(stage.index) + "x" + std::to_string(stage.quantity) + "{";
      for (size_t i = 0; i < stage.rewardItems.size(); ++i)
        s += (i ? " " : "") + std::to_string(stage.rewardItems[i].count) + detail::Text(stage.rewardItems[i].id);
      s += "}";
    }
    s += "]}";
  }
  return s + "]}";
}

// packages × levelsPerPackage levels of 40 to 90 bubbles each (plain, two-colour, random and special
// codes), board conditions with every budget kind (0, 40 and others), keys as the authoring tools give
// them, and three weekend quest sets. The same seed gives the same root.
inline std::unique_ptr<Root> MakeSampleRoot(int packages, int levelsPerPackage, uint32_t seed) {
  // All values come from this one generator in call order, so adding, removing or moving a pick
  // changes everything drawn after it. The distribution's algorithm is left to the standard
  // library, so another library may build a different root from the same seed.
  std::mt19937 rng(seed);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto root = std::make_unique<Root>();
  root->userdata->key = "userdata";
  static constexpr int32_t kSpecial[] = {1, 2, 4, 9, 10, 13, 20, 21, 22, 50, 1000};
  for (int p = 0; p < packages; ++p) {
    auto pkg = std::make_unique<Package>();
    pkg->name = "Episode" + std::to_string(p + 1);
    pkg->key = "packages." + *pkg->name;
    for (int l = 0; l < levelsPerPackage; ++l) {
      auto level = std::make_unique<Level>();
      level->key = *pkg->key + ".levels." + std::to_string(l);
      level->num = l;
      level->d = pick(0, 5);
      const int count = pick(40, 90);
      level->bubbles.reserve(static_cast<size_t>(count));
      for (int b = 0; b < count; ++b) {
        Bubble bubble;
        // Ten bubbles go to a row, so 90 bubbles end in row 8. In even rows each bubble shifts
        // right by 0 or 1 on its own, so x runs to 10 and two neighbours can land on the same
        // cell.
        bubble.y = b / 10;
        bubble.x = b % 10 + (bubble.y % 2 == 0 ? pick(0, 1) : 0);
        // Of the 20 equally likely values, 14 give a plain colour, 2 a two-colour code, 1 the code
        // 99 and 3 a special one.
        const int kind = pick(0, 19);
        if (kind < 14) {
          bubble.c = pick(0, 5);
        } else if (kind < 16) {
          // The lower colour goes in the units and a strictly higher one in the tens: 1 and 3 give
          // 31. Stopping low at 4 leaves at least one higher colour to pick.
          const int low = pick(0, 4);
          bubble.c = low + 10 * pick(low + 1, 5);
        } else if (kind < 17) {
          bubble.c = 99;
        } else {
          bubble.t = kSpecial[pick(0, static_cast<int>(std::size(kSpecial)) - 1)];
          bubble.c = bubble.t == 10 ? pick(0, 2) : pick(0, 5);
        }
        level->bubbles.push_back(bubble);
      }
      BoardCondition& bc = level->boardCondition;
      // The limit n is drawn once, in the loop's initialiser; a pick in the condition would draw
      // again on every pass.
      for (int c = 0, n = pick(3, 5); c < n; ++c) bc.color.push_back(c);
      for (int c = 0, n = pick(0, 2); c < n; ++c) bc.startColor.push_back(pick(0, 5));
      // The three scores always rise: a draw of 12 gives 1200, 2400 and 3600.
      const int star = pick(10, 40) * 100;
      bc.starScore = {star, star * 2, star * 3};
      const int budget = pick(0, 9);
      // 0 and 40 each come up about one time in ten on purpose: 40 is the move count that ToOracle
      // leaves out as the default, while 0 has to be written.
      bc.moveCount = budget == 0 ? 0 : budget == 1 ? 40 : pick(15, 35);
      pkg->levels.push_back(std::move(level));
    }
    root->packages.push_back(std::move(pkg));
  }
  for (int q = 0; q < 3; ++q) {
    WeekendQuests set;
    set.index = q;
    set.name = "Quest" + std::to_string(q + 1);
    set.collectBlocks.push_back({q == 1 ? 7 : 0, q == 1 ? -1 : q});
    // The middle stage (k = 1) asks for 60 and pays 200 "coin" and 1 "fire".
    for (int k = 0; k < 3; ++k) set.quests.push_back({k, 30 * (k + 1), {{100 * (k + 1), "coin"}, {1, "fire"}}});
    root->weekendQuests.push_back(std::move(set));
  }
  // Must come after the last package is added, since levelNumber runs on across packages while num
  // starts again at 0 in each.
  root->NumberLevels();
  return root;
}

}  // namespace Data::Testing
