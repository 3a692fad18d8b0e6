#pragma once
// Boards as text for tests and benchmarks: reading a board from rows of tokens, and printing one back.

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/bubble.h"
#include "engine/game_object.h"
#include "puzzle/bubble_grid.h"
#include "puzzle/bubble_handler.h"
#include "puzzle/bubble_type.h"
#include "puzzle/coordinate.h"
#include "puzzle/puzzle_effect_templates.h"
#include "puzzle/puzzle_templates.h"

class BoardText {
 public:
  // One line per row from row 0, tokens apart by blanks:
  //   "."  empty          R G B O P S  a one-colour Normal bubble (colours 0..5)
  //   "41" a Normal bubble of that colour code          "t:c"  kind t with colour code c ("9:0" a cloud)
  // Printing writes the same tokens, odd rows indented by one blank, down to the deepest filled row.
  static constexpr std::string_view kLetters = "RGBOPS";

  // The game's "Bubble" template and its drawings, with the effects and attachments it takes.
  static void RegisterBubbleTemplate() {
    RegisterPuzzleTemplates();
    RegisterPuzzleEffectTemplates();
  }

  static std::vector<Data::Bubble> Parse(std::string_view text) {
    std::vector<Data::Bubble> out;
    std::istringstream lines{std::string(text)};
    std::string line;
    int32_t y = 0;
    bool started = false;
    while (std::getline(lines, line)) {
      std::istringstream tokens(line);
      std::string token;
      int32_t x = 0;
      while (tokens >> token) {
        started = true;
        if (token != ".") out.push_back(Bubble(x, y, token));
        ++x;
      }
      if (started) ++y;  // blank lines before the first row are layout, not rows
    }
    return out;
  }

  static std::string Print(const BubbleGrid& grid) {
    return Draw(grid, [](const BubbleHandler& b) { return Token(b); });
  }

  // "x" for the bubbles of `marked`, "o" for every other bubble, "." for empty cells.
  static std::string Marks(const BubbleGrid& grid, const std::vector<BubbleHandler*>& marked) {
    return Draw(grid, [&](const BubbleHandler& b) {
      return std::string(std::find(marked.begin(), marked.end(), &b) != marked.end() ? "x" : "o");
    });
  }

  static std::string Token(const BubbleHandler& b) {
    if (b.t() != Code(BubbleType::Normal)) return std::to_string(b.t()) + ":" + std::to_string(b.c());
    if (b.c() >= 0 && b.c() < static_cast<int32_t>(kLetters.size())) return std::string(1, kLetters[b.c()]);
    return std::to_string(b.c());
  }

 private:
  static Data::Bubble Bubble(int32_t x, int32_t y, const std::string& token) {
    Data::Bubble b;
    b.x = x;
    b.y = y;
    const auto letter = kLetters.find(token[0]);
    if (token.size() == 1 && letter != std::string_view::npos) {
      b.c = static_cast<int32_t>(letter);
    } else if (const auto colon = token.find(':'); colon != std::string::npos) {
      b.t = std::stoi(token.substr(0, colon));
      b.c = std::stoi(token.substr(colon + 1));
    } else {
      b.c = std::stoi(token);
    }
    return b;
  }

  template <class F>
  static std::string Draw(const BubbleGrid& grid, F&& token) {
    std::string out;
    const int32_t high = grid.GetHighY();
    for (int32_t y = 0; y <= high; ++y) {
      if (y > 0) out += '\n';
      if (Coordinate::IsOddRow(y)) out += ' ';
      const int32_t cells = grid.Get(Coordinate::width - 1, y) ? Coordinate::width : Coordinate::RowWidth(y);
      for (int32_t x = 0; x < cells; ++x) {
        if (x > 0) out += ' ';
        const BubbleHandler* b = grid.Get(x, y);
        out += b ? token(*b) : std::string(".");
      }
    }
    return out;
  }
};
