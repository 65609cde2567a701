#pragma once

#include <string>
#include <string_view>

#include "base/date_time.h"

// How the lobby writes the time that is left. Time that has run out reads as zero.

namespace km {

/// The words for the units, in the player's language.
struct TimeWords {
  std::string_view day, hour, minute;
  /// A format such as "{0:#0} Days".
  std::string_view daysLeft;
};

/// "01:35" in hours and minutes from one hour up, else "59:59" in minutes and seconds.
std::string FreePointCountdown(TimeSpan left);
/// "4 Days", counting a begun day, above one day; else "23:04:05", or "24:00:00" at exactly one day.
std::string EventCountdown(TimeSpan left, const TimeWords& words);
/// "X2 2h 5m" above one hour, else "X2 59:30".
std::string DoublePointCountdown(TimeSpan left, const TimeWords& words);
/// "D-3" from one day up, else "07h 05m".
std::string LetterEventCountdown(TimeSpan left, const TimeWords& words);

}  // namespace km
