/*
 * Formats a remaining time for the lobby's countdowns. Each public function first raises a
 * negative span to zero, then chooses a coarse or a fine form by its length.
 */
#include "stage/lobby/countdown_text.h"

#include <algorithm>

#include "base/format.h"

namespace km {

namespace {

/// Not the hours of the day, which would start again from 0 at a day.
int WholeHours(TimeSpan left) { return static_cast<int>(left.Ticks() / kTicksPerHour); }

}  // namespace

std::string FreePointCountdown(TimeSpan left) {
  left = std::max(left, TimeSpan());
  if (left.TotalHours() >= 1) return Format("{0:00}:{1:00}", WholeHours(left), left.Minutes());
  return Format("{0:00}:{1:00}", left.Minutes(), left.Seconds());
}

std::string EventCountdown(TimeSpan left, const TimeWords& words) {
  left = std::max(left, TimeSpan());
  // Strictly above one day, so exactly 24 hours keep the clock form; 3 days 2 hours give Days() 3
  // and read as 4.
  if (left.TotalDays() > 1) return Format(words.daysLeft, left.Days() + 1);
  return Format("{0:00}:{1:00}:{2:00}", WholeHours(left), left.Minutes(), left.Seconds());
}

std::string DoublePointCountdown(TimeSpan left, const TimeWords& words) {
  left = std::max(left, TimeSpan());
  if (left.TotalHours() >= 1)
    return Format("X2 {0:0}{1} {2:0}{3}", WholeHours(left), words.hour, left.Minutes(), words.minute);
  return Format("X2 {0:00}:{1:00}", left.Minutes(), left.Seconds());
}

std::string LetterEventCountdown(TimeSpan left, const TimeWords& words) {
  left = std::max(left, TimeSpan());
  // Rounds down, unlike EventCountdown: 3 days 20 hours read as 3.
  if (left.TotalDays() >= 1) return Format("{0}-{1:0}", words.day, left.Days());
  // Hours() suffices here, as less than a day is left.
  return Format("{0:00}{1} {2:00}{3}", left.Hours(), words.hour, left.Minutes(), words.minute);
}

}  // namespace km
