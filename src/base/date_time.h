#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace km {

/// A tick is 100 nanoseconds.
inline constexpr int64_t kTicksPerMillisecond = 10'000;
inline constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
inline constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

/// A signed length of time. Arithmetic saturates.
class TimeSpan {
 public:
  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}

  /// These round to the millisecond.
  static TimeSpan FromDays(double days);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMilliseconds(double milliseconds);

  constexpr int64_t Ticks() const { return _ticks; }

  /// The components, all with the sign of the span: 26.5 hours are 1 day, 2 hours and 30 minutes.
  constexpr int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(_ticks / kTicksPerMillisecond % 1000); }

  constexpr double TotalDays() const { return In(kTicksPerDay); }
  constexpr double TotalHours() const { return In(kTicksPerHour); }
  constexpr double TotalMinutes() const { return In(kTicksPerMinute); }
  constexpr double TotalSeconds() const { return In(kTicksPerSecond); }
  constexpr double TotalMilliseconds() const { return In(kTicksPerMillisecond); }

  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  TimeSpan operator-() const { return TimeSpan() - *this; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  constexpr double In(int64_t unit) const { return static_cast<double>(_ticks) / static_cast<double>(unit); }

  int64_t _ticks = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A moment without a time zone: ticks since the start of the year 1 of the proleptic Gregorian calendar. It always
/// lies within the years 1 to 9999; whatever would leave them, such as a damaged stored tick count, is clamped.
class DateTime {
 public:
  static constexpr int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;
  static constexpr int64_t kUnixEpochTicks = 719'162 * kTicksPerDay;
  static constexpr std::string_view kStandardPattern = "yyyy-MM-dd HH:mm:ss";

  constexpr DateTime() = default;
  constexpr explicit DateTime(int64_t ticks) : _ticks(ticks < 0 ? 0 : ticks > kMaxTicks ? kMaxTicks : ticks) {}
  /// Throws FormatError when there is no such date or time.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static DateTime FromUnixSeconds(int64_t seconds);
  static int DaysInMonth(int year, int month);

  /// Reads "2018-12-01", "2018/12/01" or "12/01/2018" (month first), then optionally a space or "T" and "HH:mm",
  /// "HH:mm:ss" or "HH:mm:ss.fffffff", and a final "Z", which is ignored.
  static std::optional<DateTime> TryParse(std::string_view text);
  /// As TryParse, but throws FormatError.
  static DateTime Parse(std::string_view text);

  constexpr int64_t Ticks() const { return _ticks; }
  constexpr int64_t UnixSeconds() const { return _ticks / kTicksPerSecond - kUnixEpochTicks / kTicksPerSecond; }

  int Year() const;
  int Month() const;
  int Day() const;
  constexpr int Hour() const { return TimeOfDay().Hours(); }
  constexpr int Minute() const { return TimeOfDay().Minutes(); }
  constexpr int Second() const { return TimeOfDay().Seconds(); }
  constexpr int Millisecond() const { return TimeOfDay().Milliseconds(); }
  constexpr km::DayOfWeek DayOfWeek() const { return static_cast<km::DayOfWeek>((_ticks / kTicksPerDay + 1) % 7); }

  /// Midnight at the start of this day.
  constexpr DateTime Date() const { return DateTime(_ticks - _ticks % kTicksPerDay); }
  constexpr TimeSpan TimeOfDay() const { return TimeSpan(_ticks % kTicksPerDay); }

  /// The day is cut to the length of the month reached.
  DateTime AddMonths(int months) const;
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddTicks(int64_t ticks) const { return *this + TimeSpan(ticks); }

  /// Runs of y, M, d, H, m, s and f are fields, padded with zeros to the run's length; the rest is copied.
  std::string ToString(std::string_view pattern = kStandardPattern) const;

  DateTime operator+(TimeSpan span) const { return DateTime((TimeSpan(_ticks) + span).Ticks()); }
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  int64_t _ticks = 0;
};

}  // namespace km
