/*
 * Caps stored due times at now plus an interval: at noon with 30 minutes, 14:00 is moved to 12:30,
 * while 12:10 stays.
 */
#include "core/record/due_times.h"

#include <algorithm>

#include "core/config/firebase_database_manager.h"

namespace km {

TimeSpan FreePointLock() { return std::max(TimeSpan::FromMinutes(RemoteConfig()._freePointTime), TimeSpan()); }

TimeSpan DoublePointReach() { return TimeSpan::FromDays(1); }

bool PullBackDueTime(std::int64_t& due, DateTime now, TimeSpan interval) {
  const std::int64_t reach = (now + interval).Ticks();
  if (due <= reach) return false;
  due = reach;
  return true;
}

}  // namespace km
