// The countdown label's text: whole hours (past 99 too), minutes and seconds, never below zero.
#include "screens/countdown.h"

#include <gtest/gtest.h>

namespace {

using engine::TimeSpan;

TEST(CountdownText, HoursCountOnPastADayAndATimeAlreadyPastReadsZero) {
  struct Row {
    TimeSpan left;
    const char* text;
  };
  for (const Row& row : {Row{TimeSpan(71, 59, 59), "71:59:59"}, Row{TimeSpan(5, 13, 39, 30), "133:39:30"},
                         Row{TimeSpan(1000, 0, 1), "1000:00:01"}, Row{TimeSpan::FromSeconds(59.9), "00:00:59"},
                         Row{TimeSpan::Zero(), "00:00:00"}, Row{TimeSpan::FromSeconds(-0.5), "00:00:00"},
                         Row{TimeSpan(-2, 0, 0), "00:00:00"}})
    EXPECT_EQ(Countdown::Text(row.left), row.text) << row.text;
}

}  // namespace
