// The string tables' comma-separated text, read cell by cell and line by line.
#include "scene/string_table_csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(StringTableCsv, CellsOfOneLine) {
  struct Row {
    const char* line;
    std::vector<std::string> cells;
    bool unclosed;
  };
  const Row rows[] = {
      {"KEY,a,b", {"KEY", "a", "b"}, false},
      {"EN,\"x, \"\"y\"\"\",z", {"EN", "x, \"y\"", "z"}, false},  // comma and doubled quote inside quotes
      {"EN,\"ab\"cd,e", {"EN", "ab", "e"}, false},              // after the closing quote: dropped
      {"EN,\"\"", {"EN", ""}, false},
      {"EN,,x", {"EN", "", "x"}, false},
      {"EN,x,", {"EN", "x", ""}, false},
      {"EN, spaced ", {"EN", " spaced "}, false},
      {"EN,a\"b,c", {"EN", "a\"b", "c"}, false},  // a quote inside an unquoted cell is plain text
      {"EN,\"ab,c", {"EN", "ab,c"}, true},        // left open: runs to the end of the line
      {"EN,\"ab\"\"", {"EN", "ab\""}, true},
  };
  for (const Row& row : rows) {
    bool unclosed = false;
    EXPECT_EQ(StringTableCsv::SplitLine(row.line, &unclosed), row.cells) << row.line;
    EXPECT_EQ(unclosed, row.unclosed) << row.line;
  }
}

TEST(StringTableCsv, LinesEndAtLineFeedsCarriageReturnsOrBothAndAnEmptyLineEndsTheTable) {
  struct Row {
    const char* text;
    Rows rows;
  };
  const Row rows[] = {
      {"K,a\nEN,x", {{"K", "a"}, {"EN", "x"}}},
      {"K,a\rEN,x", {{"K", "a"}, {"EN", "x"}}},
      {"K,a\r\nEN,x\r\n", {{"K", "a"}, {"EN", "x"}}},
      {"K,a\n\rEN,x", {{"K", "a"}}},  // LF then CR: an empty line between them
      {"K,a\n\nEN,x", {{"K", "a"}}},
      {"K,a\r\n\r\nEN,x", {{"K", "a"}}},
      {"\nK,a", {}},
      {"", {}},
      {"\xEF\xBB\xBFK,a", {{"K", "a"}}},  // the byte order mark is not part of the first key
      {"K,two\\nwords,a\\\\nb", {{"K", "two\nwords", "a\\\nb"}}},
      {"K,\"x\\ny, z\"", {{"K", "x\ny, z"}}},
  };
  for (const Row& row : rows) EXPECT_EQ(StringTableCsv::Read(row.text).rows, row.rows) << row.text;
}

TEST(StringTableCsv, LinesWithAnOpenQuoteAreNamedByNumber) {
  const StringTableCsv::Table table = StringTableCsv::Read("K,a,b\r\nEN,\"x,y\nDE,\"z\",w\nSE,\"open");
  EXPECT_EQ(table.rows, (Rows{{"K", "a", "b"}, {"EN", "x,y"}, {"DE", "z", "w"}, {"SE", "open"}}));
  EXPECT_EQ(table.unclosedQuoteLines, (std::vector<int>{2, 4}));
}

}  // namespace
