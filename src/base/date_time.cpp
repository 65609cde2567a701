/*
 * Converts between tick counts, calendar fields and text. Calendar work goes through std::chrono
 * days, shifted between an origin in the year 1 and the Unix epoch. Compose is the one place that
 * checks fields and turns them into ticks, and both the field constructor and TryParse depend on
 * it. Parsing consumes the text from left to right with a DateScanner, while formatting walks the
 * pattern run by run. Spans saturate on overflow, and the DateTime tick constructor then clamps
 * the result to its own range.
 */
#include "base/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "base/format_error.h"
#include "base/text.h"

namespace km {
namespace {

constexpr int kLastYear = 9999;
constexpr int kFractionDigits = 7;
constexpr int64_t kLongest = std::numeric_limits<int64_t>::max();
constexpr int64_t kUnixEpochDays = DateTime::kUnixEpochTicks / kTicksPerDay;

// Rounds in milliseconds, then scales to ticks: half a day is 43,200,000 ms, or 432,000,000,000
// ticks. NaN gives an empty span. The clamp comes before the cast, since casting a double that is
// out of range, such as infinity, is undefined, and it also keeps the multiplication from
// overflowing.
TimeSpan FromUnits(double count, int64_t ticksPerUnit) {
  constexpr int64_t kMostMilliseconds = kLongest / kTicksPerMillisecond - 1;
  if (std::isnan(count)) return {};
  const int64_t millisecondsPerUnit = ticksPerUnit / kTicksPerMillisecond;
  const double milliseconds = std::round(count * static_cast<double>(millisecondsPerUnit));
  return TimeSpan(static_cast<int64_t>(std::clamp<double>(milliseconds, -kMostMilliseconds, kMostMilliseconds)) *
                  kTicksPerMillisecond);
}

std::chrono::year_month_day Civil(DateTime moment) {
  // Ticks count days from 1 January of the year 1, sys_days from 1 January 1970, so the 719,162
  // days between them are taken off.
  return std::chrono::sys_days(std::chrono::days(moment.Ticks() / kTicksPerDay - kUnixEpochDays));
}

bool Within(int value, int lowest, int highest) { return value >= lowest && value <= highest; }

std::optional<DateTime> Compose(int year, int month, int day, int hour, int minute, int second) {
  // The order matters: DaysInMonth is asked only once the year and month are known to be valid.
  if (!Within(year, 1, kLastYear) || !Within(month, 1, 12) || !Within(day, 1, DateTime::DaysInMonth(year, month)) ||
      !Within(hour, 0, 23) || !Within(minute, 0, 59) || !Within(second, 0, 59)) {
    return std::nullopt;
  }
  const std::chrono::sys_days date = std::chrono::year(year) / month / day;
  return DateTime((date.time_since_epoch().count() + kUnixEpochDays) * kTicksPerDay + hour * kTicksPerHour +
                  minute * kTicksPerMinute + second * kTicksPerSecond);
}

/// Takes a date text apart from the left. A field that is missing reads as -1, which no date accepts.
class DateScanner {
 public:
  explicit DateScanner(std::string_view text) : _rest(text) {}

  bool AtEnd() const { return _rest.empty(); }
  // When the rest is all digits the search gives npos, which the minimum turns into the length of
  // the rest.
  size_t DigitsAhead() const { return std::min(_rest.find_first_not_of("0123456789"), _rest.size()); }

  bool Skip(std::string_view anyOf) {
    if (AtEnd() || anyOf.find(_rest.front()) == std::string_view::npos) return false;
    _rest.remove_prefix(1);
    return true;
  }

  int Field() {
    const std::string_view digits = TakeDigits();
    // The limit of four digits also keeps std::stoi from throwing on a long run.
    return digits.empty() || digits.size() > 4 ? -1 : std::stoi(std::string(digits));
  }

  // Without a separator nothing is consumed, and the -1 makes Compose refuse the date later.
  int FieldAfter(std::string_view separators) { return Skip(separators) ? Field() : -1; }

  int64_t FractionTicks() {
    std::string digits(TakeDigits());
    // Pads or cuts to seven digits, which are then ticks: "5" becomes 5000000, half a second, and
    // an eighth digit is dropped. No digits at all read as zero.
    digits.resize(kFractionDigits, '0');
    return std::stoi(digits);
  }

 private:
  std::string_view TakeDigits() {
    const std::string_view digits = _rest.substr(0, DigitsAhead());
    _rest.remove_prefix(digits.size());
    return digits;
  }

  std::string_view _rest;
};

std::string PatternField(DateTime moment, char letter, size_t width) {
  const auto padded = [width](int value) { return fmt::format("{:0{}}", value, width); };
  switch (letter) {
    case 'y':
      // A run of one or two letters keeps the last two digits of the year, so 2018 gives "18" for
      // "yy".
      return padded(width <= 2 ? moment.Year() % 100 : moment.Year());
    case 'M':
      return padded(moment.Month());
    case 'd':
      return padded(moment.Day());
    case 'H':
      return padded(moment.Hour());
    case 'm':
      return padded(moment.Minute());
    case 's':
      return padded(moment.Second());
    case 'f':
      // Fractions are cut, not rounded: 1,234,567 ticks under "fff" give "123". A run longer than
      // seven still gives seven digits.
      return fmt::format("{:0{}}", moment.Ticks() % kTicksPerSecond, kFractionDigits).substr(0, width);
    default:
      return std::string(width, letter);
  }
}

}  // namespace

TimeSpan TimeSpan::FromDays(double days) { return FromUnits(days, kTicksPerDay); }
TimeSpan TimeSpan::FromHours(double hours) { return FromUnits(hours, kTicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromUnits(minutes, kTicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return FromUnits(seconds, kTicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return FromUnits(milliseconds, kTicksPerMillisecond); }

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  int64_t sum = 0;
  // A sum overflows only when both operands have the same sign, so the sign of the second tells
  // which end was passed.
  if (__builtin_add_overflow(_ticks, other._ticks, &sum)) sum = other._ticks > 0 ? kLongest : -kLongest;
  return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  int64_t difference = 0;
  // Here the sign works the other way round: taking away a negative span can only overflow
  // upwards.
  if (__builtin_sub_overflow(_ticks, other._ticks, &difference)) difference = other._ticks < 0 ? kLongest : -kLongest;
  return TimeSpan(difference);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const std::optional<DateTime> moment = Compose(year, month, day, hour, minute, second);
  if (!moment) {
    throw FormatError(fmt::format("there is no date {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
  }
  *this = *moment;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  // The detour through double loses nothing that matters: whole seconds are exact up to 2^53, far
  // beyond the year 9999, where the result is clamped anyway.
  return DateTime(kUnixEpochTicks).AddSeconds(static_cast<double>(seconds));
}

int DateTime::DaysInMonth(int year, int month) {
  return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day()));
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  DateScanner scanner(Trim(text));
  // Four leading digits mean year first. "12/01/2018" has two, so its fields 12, 1 and 2018 are
  // handed to Compose as month, day and year.
  const bool yearFirst = scanner.DigitsAhead() == 4;
  const int first = scanner.Field();
  const int middle = scanner.FieldAfter("-/");
  const int last = scanner.FieldAfter("-/");

  int hour = 0, minute = 0, second = 0;
  int64_t fraction = 0;
  if (scanner.Skip(" T")) {
    // Once a space or "T" is read, the hour and minute are required; a missing one reads as -1 and
    // fails in Compose.
    hour = scanner.Field();
    minute = scanner.FieldAfter(":");
    if (scanner.Skip(":")) second = scanner.Field();
    if (scanner.Skip(".")) fraction = scanner.FractionTicks();
    scanner.Skip("Z");
  }
  // Anything left over, such as a zone offset, makes the whole text invalid.
  if (!scanner.AtEnd()) return std::nullopt;

  const std::optional<DateTime> moment = yearFirst ? Compose(first, middle, last, hour, minute, second)
                                                   : Compose(last, first, middle, hour, minute, second);
  if (!moment) return std::nullopt;
  return moment->AddTicks(fraction);
}

DateTime DateTime::Parse(std::string_view text) {
  const std::optional<DateTime> moment = TryParse(text);
  if (!moment) throw FormatError(fmt::format("\"{}\" is not a date", text));
  return *moment;
}

int DateTime::Year() const { return static_cast<int>(Civil(*this).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Civil(*this).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Civil(*this).day())); }

DateTime DateTime::AddMonths(int months) const {
  // Months are counted from January of a year 0, so 12 is January of the year 1 and the upper
  // bound is December 9999. 31 January 2018 plus one month is 24216 + 0 + 1 = 24217, which divides
  // into the year 2018 and month 2; the day then drops to 28.
  const int64_t index = std::clamp<int64_t>(int64_t{Year()} * 12 + Month() - 1 + months, 12, kLastYear * 12 + 11);
  const int year = static_cast<int>(index / 12);
  const int month = static_cast<int>(index % 12) + 1;
  // The time of day is added as a span because the field constructor takes whole seconds and would
  // lose the fraction.
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

std::string DateTime::ToString(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    // A run is one repeated character: "yyyy-MM" splits into "yyyy", "-" and "MM". Separators take
    // the same path and are copied by the default case of PatternField.
    const size_t run = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
    text += PatternField(*this, pattern.front(), run);
    pattern.remove_prefix(run);
  }
  return text;
}

}  // namespace km
