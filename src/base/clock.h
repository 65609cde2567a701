#pragma once

#include "base/date_time.h"

namespace km {

/// The one source of the date and time. It is the system's clock unless a ManualClock exists. Safe on any thread.
class Clock {
 public:
  static DateTime LocalNow();
  static DateTime UtcNow();
};

/// Replaces the system's clock for as long as it lives, and moves only when told to. The newest one holds.
class ManualClock {
 public:
  /// Local time is UTC plus `utcOffset`.
  explicit ManualClock(DateTime localNow, TimeSpan utcOffset = {});
  ~ManualClock();
  ManualClock(const ManualClock&) = delete;
  ManualClock& operator=(const ManualClock&) = delete;

  void Set(DateTime localNow);
  void Advance(TimeSpan span);

 private:
  friend class Clock;
  DateTime _localNow;
  TimeSpan _utcOffset;
};

}  // namespace km
