/*
 * Checks calendar arithmetic on DateTime, which counts ticks of 100 nanoseconds from the start of
 * year 1, along with its text forms and the clock that tests can set. Values outside the years 1
 * to 9999 are clamped when they come from arithmetic or ticks, but an impossible calendar date
 * throws.
 */
#include "base/date_time.h"

#include <limits>

#include "base/clock.h"
#include "base/format_error.h"

namespace km {
namespace {

TEST(DateTime, CountsTicksFromTheYearOne) {
  EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime::FromUnixSeconds(1'000'000'000), DateTime(2001, 9, 9, 1, 46, 40));
  EXPECT_EQ(DateTime(2001, 9, 9).DayOfWeek(), DayOfWeek::Sunday);
  EXPECT_EQ(DateTime(2024, 2, 29, 23, 59, 59).DayOfWeek(), DayOfWeek::Thursday);
}

TEST(DateTime, FollowsTheCalendar) {
  EXPECT_EQ(DateTime(2000, 2, 28).AddDays(1), DateTime(2000, 2, 29));
  // 1900 is divisible by 100 but not by 400, so unlike 2000 it has no 29 February.
  EXPECT_EQ(DateTime(1900, 2, 28).AddDays(1), DateTime(1900, 3, 1));
  // February has no day 31, so the day drops to the month's last, 29, and the hour stays.
  EXPECT_EQ(DateTime(2023, 12, 31, 8).AddMonths(2), DateTime(2024, 2, 29, 8));
  EXPECT_EQ(DateTime(2024, 1, 15).AddMonths(-1), DateTime(2023, 12, 15));
  EXPECT_THROW(DateTime(2023, 2, 29), FormatError);

  const TimeSpan left = DateTime(2024, 3, 2, 2, 30, 5) - DateTime(2024, 3, 1);
  // Each part is what the larger ones leave over: 26 hours give 1 day and 2 hours.
  EXPECT_THAT((std::array{left.Days(), left.Hours(), left.Minutes(), left.Seconds()}),
              testing::ElementsAre(1, 2, 30, 5));
  // The parts of a negative span are cut toward zero, so 2 hours and 30 minutes become -2, not -3.
  EXPECT_EQ((-left).Hours(), -2);
}

TEST(DateTime, ClampsWhatLiesOutsideItsYears) {
  EXPECT_EQ(DateTime(std::numeric_limits<int64_t>::max()).ToString(), "9999-12-31 23:59:59");
  // 1e300 minutes fit no 64-bit integer, so the clamp has to come before the conversion.
  EXPECT_EQ(DateTime(2024, 1, 1).AddMinutes(1e300).Year(), 9999);
  EXPECT_EQ(DateTime(2024, 1, 1).AddDays(-1e300).Ticks(), 0);
}

TEST(DateTime, ReadsAndWritesTexts) {
  const DateTime moment(2019, 1, 5, 23, 9, 0);
  // With slashes the order depends on the text: a leading year is followed by month and day, while
  // 01/05/2019 is 5 January.
  for (const char* text : {"2019-01-05 23:09:00", "2019-01-05T23:09:00Z", " 2019/1/5 23:09 ", "01/05/2019 23:09:00"}) {
    EXPECT_EQ(DateTime::TryParse(text), moment) << text;
  }
  for (const char* text : {"", "2019-01", "2019-13-01", "2019-01-05 24:00:00", "2019-01-05 x", "99999999999-1-1"}) {
    EXPECT_FALSE(DateTime::TryParse(text)) << text;
  }
  // The fraction .25 means 250 milliseconds, not 25.
  EXPECT_EQ(DateTime::Parse("2019-01-05 23:09:00.25").ToString("yyMMddHHmmss.fff"), "190105230900.250");
}

TEST(Clock, FollowsAManualClockWhileItLives) {
  const DateTime noon(2001, 6, 1, 12);
  {
    // The moment given is local time, nine hours ahead of UTC, so 12:30 here is 03:30 there.
    ManualClock clock(noon, TimeSpan::FromHours(9));
    clock.Advance(TimeSpan::FromMinutes(30));
    EXPECT_EQ(Clock::LocalNow(), DateTime(2001, 6, 1, 12, 30));
    EXPECT_EQ(Clock::UtcNow(), DateTime(2001, 6, 1, 3, 30));
  }
  // With the manual clock gone, the time must again be the system's, within a minute.
  EXPECT_NEAR(Clock::UtcNow().UnixSeconds(), std::time(nullptr), 60);
}

}  // namespace
}  // namespace km
