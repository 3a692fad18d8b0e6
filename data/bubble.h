#pragma once
// One bubble placed on a level's board at the start: its cell and its colour and kind codes (the puzzle
// names the codes; the data file keeps the numbers).

#include <cstdint>

namespace Data {

struct Bubble {
  int32_t x = 0;  // column
  int32_t y = 0;  // row
  int32_t c = 0;  // colour code
  int32_t t = 0;  // kind code

  template <class D>
  static void DescribeMembers(D& d) {
    d.FullName("Data.Bubble");
    d.Field("x", &Bubble::x).Number(1);
    d.Field("y", &Bubble::y).Number(2);
    d.Field("c", &Bubble::c).Number(3);
    d.Field("t", &Bubble::t).Number(4);
  }
  bool operator==(const Bubble&) const = default;
};

}  // namespace Data
