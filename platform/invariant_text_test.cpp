#include "platform/invariant_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

namespace {

TEST(InvariantTextTest, N0GroupsDigitsInThreesWithoutDecimals) {
  const std::pair<int64_t, std::string> cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1,000"},
      {-1001, "-1,001"},
      {2147483647, "2,147,483,647"},
      {INT64_MIN, "-9,223,372,036,854,775,808"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(Hollyfen::InvariantText::N0(value), text) << value;
}

}  // namespace
