/*
 * Pins the wallet record's text form from both directions. The writer tests compare exact bytes,
 * the reader tests run a table of texts through Read and compare the array flag, the entries and
 * the number of problems, and the last test joins the two in a round trip.
 */
#include "platform/wallet_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Hollyfen {
namespace {

using Entries = std::vector<WalletRecord::Entry>;

// The space after each comma is part of the form. The largest count and a negative one show that
// the writer does not clamp.
TEST(WalletRecordWriter, WritesTheFixedFormByteForByte) {
  EXPECT_EQ(WalletRecord::Write({{"coin", 250}, {"fire", 3}}), "[\"coin\", 250, \"fire\", 3]");
  EXPECT_EQ(WalletRecord::Write({{"coin", 0}, {"gem", 2147483647}, {"x", -1}}),
            "[\"coin\", 0, \"gem\", 2147483647, \"x\", -1]");
  EXPECT_EQ(WalletRecord::Write({}), "[]");
}

TEST(WalletRecordWriter, EscapesPerSixteenBitUnit) {
  struct Case {
    std::string text;
    std::string quoted;
  };
  // The expected texts are raw literals, so their backslashes are real characters. The case with
  // the control characters passes its length of 3, because a string built from the bare literal
  // would end at its leading NUL.
  const std::vector<Case> cases = {
      {"coin", R"("coin")"},
      {"say \"hi\"", R"("say \"hi\"")"},
      {"a\\b", R"("a\\b")"},
      {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
      {std::string("\x00\x01\x1f", 3), R"("\u0000\u0001\u001f")"},
      {" ~/", R"(" ~/")"},
      {"\x7f", R"("\u007f")"},
      {"caf\xc3\xa9", R"("caf\u00e9")"},
      {"\xe6\x97\xa5\xe6\x9c\xac", R"("\u65e5\u672c")"},
      {"\xf0\x9f\x98\x80", R"("\ud83d\ude00")"},  // one character, two units
      {"\xff", R"("\ufffd")"},                     // not UTF-8
      {"\xc3", R"("\ufffd")"},                     // cut short
  };
  for (const Case& c : cases) EXPECT_EQ(WalletRecord::Quote(c.text), c.quoted) << c.quoted;
}

TEST(WalletRecordReader, AcceptsAnyJsonArrayAndTakesPairsFromTheStart) {
  struct Case {
    std::string text;
    bool array;
    Entries entries;
    size_t problems;
  };
  // In the nested case the pairs are ("a", 1), (array, object), ("b", false) and ("c", 3): the
  // middle two are dropped with one problem each, which leaves two entries and two problems. Texts
  // that fail to parse expect no problems, since the array flag alone reports them.
  const std::vector<Case> cases = {
      {R"(["coin", 250, "fire", 3])", true, {{"coin", 250}, {"fire", 3}}, 0},
      {" \t\r\n[ \"coin\"\n,250 ,\t\"fire\" , 3 ]\n ", true, {{"coin", 250}, {"fire", 3}}, 0},
      {R"(["coin", 250, "fire"])", true, {{"coin", 250}}, 0},  // a trailing id is ignored
      {"[]", true, {}, 0},
      {R"(["coin", 1.0, "gem", 2147483647])", true, {{"coin", 1}, {"gem", 2147483647}}, 0},
      {R"(["coin", 2.5, "fire", 3.5])", true, {{"coin", 2}, {"fire", 4}}, 2},  // halves to even
      {R"(["coin", -5])", true, {{"coin", 0}}, 1},
      {R"(["coin", 1e12])", true, {{"coin", 2147483646}}, 1},
      {R"(["coin", 99999999999999999999])", true, {{"coin", 2147483646}}, 1},
      {R"(["coin", -99999999999999999999])", true, {{"coin", 0}}, 1},
      {R"(["coin", 1e-400])", true, {{"coin", 0}}, 1},
      {R"(["coin", 2147483648])", true, {{"coin", 2147483646}}, 1},
      {R"(["coin", "250", "fire", 3])", true, {{"fire", 3}}, 1},
      {R"([1, 2, "coin", 5])", true, {{"coin", 5}}, 1},
      {R"(["a", 1, [1, [2]], {"k": [true, null]}, "b", false, "c", 3])", true, {{"a", 1}, {"c", 3}}, 2},
      {R"(["caf\u00e9", 1, "\ud83d\ude00", 2, "\"\\\/\b\f\n\r\t", 3])", true,
       {{"caf\xc3\xa9", 1}, {"\xf0\x9f\x98\x80", 2}, {"\"\\/\b\f\n\r\t", 3}}, 0},
      {"", false, {}, 0},
      {"   ", false, {}, 0},
      {R"({"coin": 250})", false, {}, 0},
      {R"("coin")", false, {}, 0},
      {R"(["coin", 250)", false, {}, 0},
      {R"(["coin", 250] x)", false, {}, 0},
      {R"(["coin", 250,])", false, {}, 0},
      {R"(["coin", 01])", false, {}, 0},
      {R"(["co\qin", 1])", false, {}, 0},
      {R"(["coin", 250][])", false, {}, 0},
      {std::string(100000, '['), false, {}, 0},  // refused, not a stack overflow
  };
  for (const Case& c : cases) {
    WalletRecord::ReadResult r = WalletRecord::Read(c.text);
    // Cut to 60 characters because one case is 100000 brackets long.
    std::string shown = c.text.substr(0, 60);
    EXPECT_EQ(r.array, c.array) << shown;
    EXPECT_EQ(r.entries, c.entries) << shown;
    // Only the number of problems is compared, so their wording can change without touching this
    // table.
    EXPECT_EQ(r.problems.size(), c.problems) << shown;
  }
}

TEST(WalletRecordReader, WhatTheWriterWritesReadsBackUnchanged) {
  // Covers escapes, a count of 0, a character outside the 16-bit range, the unlimited count and an
  // empty id.
  const Entries entries = {{"coin", 250}, {"caf\xc3\xa9 \"x\"\\\n", 0}, {"\xf0\x9f\x98\x80", 2147483647}, {"", 7}};
  WalletRecord::ReadResult r = WalletRecord::Read(WalletRecord::Write(entries));
  EXPECT_TRUE(r.Lossless());
  EXPECT_EQ(r.entries, entries);
  // A lone surrogate read from a record is written back as the same escape.
  const std::string lone = R"(["\ud800x", 1])";
  // The id holds the surrogate as three bytes in between, and Quote has to turn those back into
  // one escape.
  EXPECT_EQ(WalletRecord::Write(WalletRecord::Read(lone).entries), "[\"\\ud800x\", 1]");
}

}  // namespace
}  // namespace Hollyfen
