#include "stage/lobby/countdown_text.h"

#include <gmock/gmock.h>

namespace km {
namespace {

constexpr TimeWords kWords{"D", "h", "m", "{0:#0} Days"};

TimeSpan Left(int days, int hours, int minutes, int seconds) {
  return TimeSpan::FromSeconds(((days * 24 + hours) * 60 + minutes) * 60 + seconds);
}

TEST(CountdownText, ChangesItsUnitsAsTheEndNears) {
  EXPECT_EQ(FreePointCountdown(Left(0, 1, 35, 0)), "01:35");
  EXPECT_EQ(FreePointCountdown(Left(0, 0, 59, 59)), "59:59");

  EXPECT_EQ(EventCountdown(Left(3, 2, 0, 0), kWords), "4 Days");
  EXPECT_EQ(EventCountdown(Left(1, 1, 0, 0), kWords), "2 Days");
  EXPECT_EQ(EventCountdown(Left(0, 23, 4, 5), kWords), "23:04:05");

  EXPECT_EQ(DoublePointCountdown(Left(0, 2, 5, 0), kWords), "X2 2h 5m");
  EXPECT_EQ(DoublePointCountdown(Left(0, 0, 59, 30), kWords), "X2 59:30");
  // An hour of them, as a reward grants, is no end.
  EXPECT_EQ(DoublePointCountdown(Left(0, 1, 0, 0), kWords), "X2 1h 0m");

  EXPECT_EQ(LetterEventCountdown(Left(1, 0, 0, 0), kWords), "D-1");
  EXPECT_EQ(LetterEventCountdown(Left(0, 7, 5, 0), kWords), "07h 05m");
}

// A lock of a day or more, as the settings may give, or the day that double points reach to.
TEST(CountdownText, CountsWholeHoursPastADay) {
  EXPECT_EQ(FreePointCountdown(Left(1, 0, 9, 0)), "24:09");
  EXPECT_EQ(DoublePointCountdown(Left(1, 0, 0, 0), kWords), "X2 24h 0m");
  EXPECT_EQ(DoublePointCountdown(Left(0, 23, 59, 59), kWords), "X2 23h 59m");
  // The card event's last day begins a whole day before its end.
  EXPECT_EQ(EventCountdown(Left(1, 0, 0, 0), kWords), "24:00:00");
  EXPECT_EQ(EventCountdown(Left(0, 23, 59, 59), kWords), "23:59:59");
}

TEST(CountdownText, NeverGoesNegative) {
  const TimeSpan overdue = -Left(0, 2, 3, 4);
  EXPECT_EQ(FreePointCountdown(overdue), "00:00");
  EXPECT_EQ(EventCountdown(overdue, kWords), "00:00:00");
  EXPECT_EQ(DoublePointCountdown(overdue, kWords), "X2 00:00");
  EXPECT_EQ(LetterEventCountdown(overdue, kWords), "00h 00m");
}

}  // namespace
}  // namespace km
