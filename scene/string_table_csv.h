#pragma once
// The reader of the string tables' comma-separated text: one row per line (a line ends at a line feed,
// a carriage return or both), "\n" written in a line stands for a line break, a cell that begins with a
// double quote runs to the next undoubled double quote (commas inside it belong to it, a doubled quote
// is one quote, and what follows the closing quote up to the next comma is dropped), and the first
// empty line ends the table. A quoted cell never spans lines: one left open runs to the end of its line.

#include <string>
#include <string_view>
#include <vector>

class StringTableCsv {
 public:
  struct Table {
    std::vector<std::vector<std::string>> rows;
    // Line numbers (from 1) of the rows whose last quoted cell was never closed.
    std::vector<int> unclosedQuoteLines;
  };

  static Table Read(std::string_view text);
  // The cells of one line, after "\n" has become a line break; `unclosed` tells of a quote left open.
  static std::vector<std::string> SplitLine(std::string_view line, bool* unclosed = nullptr);
};
