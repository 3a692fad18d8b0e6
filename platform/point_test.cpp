/*
 * Checks the point type: direction indices, clamping, text, hashing, distance and comparison with
 * a null pointer.
 */
#include "platform/point.h"

#include <gtest/gtest.h>

#include <climits>
#include <unordered_set>

#include "engine/log.h"
#include "engine/test_support.h"
#include "sdk/device.h"

namespace {

TEST(PointTest, DirectionToFollowsTheFixedOrderOfSignPairs) {
  struct Row {
    Point other;
    int direction;
  };
  const Point p(5, 5);
  // For {4, 9} the differences from (5, 5) are 1 and -4, so the signs (1,-1) give index 1. The
  // INT_MAX/INT_MIN row gives (-1,1), index 5, only if the subtraction does not wrap.
  const Row rows[] = {{{5, 6}, 0}, {{4, 9}, 1}, {{-3, 5}, 2}, {{4, 4}, 3}, {{5, 0}, 4},
                      {{6, 1}, 5}, {{9, 5}, 6}, {{7, 8}, 7}, {{5, 5}, -1}, {{INT_MAX, INT_MIN}, 5}};
  for (const Row& row : rows) EXPECT_EQ(p.DirectionTo(row.other), row.direction) << row.other.ToString();
}

TEST(PointTest, ValueSemanticsClampsTextAndDistance) {
  EXPECT_EQ(Point(-4, 12, 0, 10), Point(0, 10));
  Point q;
  EXPECT_EQ(q, Point::Empty);
  // The difference is (7,-4), which clamping to 0..3 turns into (3,0); the call without limits
  // keeps it whole.
  q.SetFromOffset(Point(9, 1), Point(2, 5), 0, 3);
  EXPECT_EQ(q, Point(3, 0));
  q.SetFromOffset(Point(9, 1), Point(2, 5));
  EXPECT_EQ(q, Point(7, -4));
  EXPECT_EQ(q.ToString(), "[7,-4]");
  EXPECT_EQ(q.GetHashCode(), 7 ^ -4);
  EXPECT_NE(Point(1, 2), Point(2, 1));
  std::unordered_set<Point> set{{1, 2}, {1, 2}, {2, 1}};
  EXPECT_EQ(set.size(), 2u);

  EXPECT_FLOAT_EQ(Point(0, 0).DistanceTo(Point(3, 4)), 5.0f);
  EXPECT_TRUE(Point(2, 2).Adjacent(Point(2, 3)));
  EXPECT_FALSE(Point(2, 2).Adjacent(Point(3, 3)));  // diagonal is sqrt 2
}

class PointEqualsTest : public engine::testing::EngineTest {};

TEST_F(PointEqualsTest, EqualsWithNothingIsFalseAndAsserts) {
  sdk::Device::SetRegionCode(std::string());
  engine::LogCapture logs;
  const Point p(1, 1);
  const Point same(1, 1);
  EXPECT_TRUE(p.Equals(&same));
  EXPECT_FALSE(p.Equals(nullptr));
  // The one exception entry comes from the null comparison; the successful one adds none.
  EXPECT_EQ(logs.Count(engine::LogType::Exception), 1);
  sdk::Device::SetRegionCode(std::nullopt);
}

}  // namespace
